Start.
* Outer one
  ** Inner A
     Inner A text.
  ** Inner B
     Inner B text.
     *** Deep
         Deep text.
  -- Inner gather.
* Outer two
  Two text.
- (outer) Outer gather {outer}.
* Again -> outer
* Stop
- - Nested gather.
-> END
