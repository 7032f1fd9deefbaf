VAR seen = 0
-> k
== k ==
~ seen++
{seen}: {&a|b|c}
* {seen > 1} [First] -> k
* [Second] -> k
* -> d1
* -> d2
== d1 ==
Default one.
-> k
== d2 ==
Default two.
-> END
