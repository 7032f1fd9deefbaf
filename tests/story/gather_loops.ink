- (loop) 
* (a) [A] A chosen.
* (b) [B] B chosen.
* {a and b} [Both] Both chosen. -> done
+ {loop > 2} [Bored] -> done
- Loop {loop} a={a} b={b}.
-> loop
- (done) Done.
-> END
