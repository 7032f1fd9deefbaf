-> a
== a ==
a={a} b={b}
+ [stay] -> a
+ [via b] -> b
+ [gather] -> g
== b ==
-> a
== g ==
- (top) top={top}
+ [again] -> top
+ [on] {f()} {f()} {f()} / {r(3)}
  -> END
== function f() ==
~ return f
== function r(n) ==
{n > 0: {r(n-1)}}
~ return r
