-> k
== k ==
+ (lbl) A {TURNS_SINCE(-> lbl)} [] body {TURNS_SINCE(-> lbl)} {TURNS()} {lbl}
  -> k
+ [Seen] {k} {TURNS_SINCE(-> k)} {READ_COUNT(-> lbl)}
  -> END
