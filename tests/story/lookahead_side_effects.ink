VAR count = 0
First {bump()} line.
Second {bump()} line.
{count}
~ bump()
Third.
* [{bump()} pick] Picked {count}.
  -> END
== function bump() ==
~ count++
~ return count
