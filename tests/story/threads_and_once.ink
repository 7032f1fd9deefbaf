VAR v = 0
-> a
== a ==
{v}: {once()} {once()}
~ v = v + 1
{v < 3: -> a}
-> b
== b ==
<- t1
<- t2
Main b.
* Main -> END
== t1 ==
T1 text.
* T1 choice -> b2
== t2 ==
-> DONE
== b2 ==
B2 {t1} {t2}.
-> END
== function once() ==
{!first|second|third}
