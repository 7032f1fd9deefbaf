{true:
  * Hidden choice
    -> g
}
- (g) gather
-> END
