VAR a = 5
~ temp b = a
~ change(b)
{a} {b}
~ change(a)
{a}
{sum(1, 2, 3)}
{f1()}{f2()}
* [{f1()} choice {f2()}] -> END
== function change(ref x) ==
~ x = x * 2
== function sum(x, y, z) ==
~ return x + y + z
== function f1() ==
A<>
== function f2() ==
<>B
