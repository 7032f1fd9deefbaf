-> k
== k ==
{a|b|c} {&x|y} {!o1|o2}.
{stopping|second|last|}
+ [again] -> k
+ [stop] -> END
