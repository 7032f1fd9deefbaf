-> k
== k ==
{stopping:
- First time.
- Second time.
- Every later time.
}
{cycle:
- Red.
- Blue.
}
{once:
- Only once.
}
{k > 1: Visited {k} times.}
+ [again] -> k
+ [done] -> END
