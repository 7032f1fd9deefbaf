<- t
Text.
-> DONE
== t ==
* A
  Picked A.
  -> DONE
