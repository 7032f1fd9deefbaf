-> t -> k
== t ==
* Pick
  picked ->->
== k ==
At k.
-> greet("Ann") ->
Back.
-> detour -> 
Never printed.
-> END
== greet(who) ==
Hello {who}.
->->
== detour ==
Detour.
->-> final
== final ==
Final.
-> END
