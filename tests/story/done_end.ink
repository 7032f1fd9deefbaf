First.
* Bye -> END
* Stay
  Stayed.
  -> DONE
