VAR hp = 3
-> fight
== fight ==
{hp > 0: Fighting, hp {hp}.|You fall.}
{hp <= 0: -> END}
* {hp > 1} [Attack] 
  ~ hp -= 1
  You attack. {~Hit!|Miss!|Graze.}
  -> fight
+ [Defend]
  You defend.
  ~ hp -= 2
  -> fight
* ->
  Nothing left.
  -> END
