VAR name = "Bo"
VAR n = 2
* Ask {name} about {n > 1: many|one} things[.] and wait.
  Waited.
* {n == 2} [Say {n * 10}] Said {n * 10}.
- -> loop
== loop ==
+ {loop < 3} [Loop {loop}] -> loop
+ Leave {loop} -> END
