VAR t = -> a
-> a
== a ==
a={a} {TURNS_SINCE(-> a)}
+ [stay direct] -> a
+ [stay var] -> t
+ [end] -> END
