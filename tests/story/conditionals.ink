VAR x = 3
{x > 2: big|small}
{x:
- 1: one
- 3: three
- else: other
}
{
- x < 0: negative
- x < 5: small positive
- else: large
}
{x == 3:
  Multi-line
  branch.
- else:
  Not here.
}
A {x > 1: inline {x > 2: nested}} end.
{x != 3: never}
-> END
