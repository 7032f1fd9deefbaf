~ SEED_RANDOM(7)
-> k
== k ==
{~a|b|c|d} {shuffle once:x|y|z} {shuffle stopping:p|q|last}
{~
- one
- two
- three
}
+ [again] -> k
+ [stop] -> END
