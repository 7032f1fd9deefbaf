VAR x = 0
A {x}
~ x = 5
B {x}
-> END
