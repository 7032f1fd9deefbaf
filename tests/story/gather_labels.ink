-> talk
== talk ==
- (opts)
* [Ask A] A answered. {opts}
  -> opts
* [Ask B] B answered. {opts}
  -> opts
* {opts > 1} [Enough] Enough talk.
- (done) Done {done}.
{talk.opts} {talk.done}
-> END
