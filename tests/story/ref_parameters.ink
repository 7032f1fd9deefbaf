VAR g = 1
~ inc(g)
{g}
~ temp t = 10
~ inc(t)
~ twice(t)
{t}
~ swap_test()
-> END
== function inc(ref v) ==
~ v = v + 1
== function twice(ref w) ==
~ inc(w)
~ inc(w)
== function swap_test() ==
~ temp a = 1
~ temp b = 2
~ swap(a, b)
a={a} b={b}
== function swap(ref x, ref y) ==
~ temp keep = x
~ x = y
~ y = keep
