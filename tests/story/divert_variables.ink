VAR next = -> a
-> go(next)
== go(-> target) ==
Going.
-> target
== a ==
In a.
~ next = -> b
~ temp t = next
-> t
== b ==
In b. {next == -> b}
-> END
