VAR hp = 10
The hero {status()} #CHAR:主角:normal
~ hurt(3)
{hp} left.
{describe(hp)}
-> END
== function status() ==
{hp > 5: stands tall|staggers} #state
== function hurt(x) ==
~ hp = hp - x
Ouch! <>
== function describe(v) ==
{
- v > 8: Healthy.
- v > 4: Wounded.
- else: Dying.
}
