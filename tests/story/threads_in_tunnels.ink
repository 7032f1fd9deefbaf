VAR n = 0
-> hub
== hub ==
~ n++
Hub {n}. <- side(n)
-> tunnel_a -> 
After tunnel {n}.
* {n < 3} [Loop] -> hub
* [Exit] -> exit
== side(k) ==
+ [Side {k}] Side picked {k}.
  -> hub
== tunnel_a ==
In tunnel. <- side(99)
{n > 1: -> tunnel_b ->}
->->
== tunnel_b ==
Deeper.
->->
== exit ==
{hub} {side} {tunnel_a} {tunnel_b}
-> END
