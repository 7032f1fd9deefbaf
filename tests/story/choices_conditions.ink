VAR gold = 2
-> k
== k ==
turn {TURNS()} gold {gold}
* {gold > 0} A
  ~ gold = gold - 1
  -> k
* {gold > 5} Rich
  -> k
* B -> k
+ {gold == 0} [Sticky broke] Broke.
  -> k
* -> fb
== fb ==
fallback turn {TURNS()}
-> END
