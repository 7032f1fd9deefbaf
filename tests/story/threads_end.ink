<- t
Text.
-> END
== t ==
* A
  -> DONE
