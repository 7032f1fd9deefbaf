Line one #t1
#t2
Line two
* [c1 #ct1] Chosen one #after1
  Body.
* c2 #ct2
- Gathered #g
#lonely
-> END
