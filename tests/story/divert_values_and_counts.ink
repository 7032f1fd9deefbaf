LIST Q = q1, q2, q3
VAR empty = ()
VAR target = -> place.inner
~ empty = Q()
{LIST_ALL(empty)} / {LIST_INVERT(empty)} / {LIST_COUNT(LIST_ALL(Q.q2))}
~ temp word = "two"
{word:
- "one": 1
- "two": 2
}
{ word == "two":
    {
    - 1 > 2: no
    - 2 > 1: yes nested
    }
- else: nope
}
-> place
== place ==
Place {TURNS_SINCE(-> place)}.
-> inner
= inner
Inner {inner} {TURNS_SINCE(-> place.inner)}.
+ [Again {CHOICE_COUNT()}] -> target
+ {CHOICE_COUNT() > 0} [Count {CHOICE_COUNT()}] -> deep
== deep ==
{depth(20)}
-> tun(-> final) ->
== tun(-> where) ==
Tunnel.
->-> where
== final ==
Final {place} {place.inner}.
-> END
== function depth(n) ==
{n > 0:
  ~ return depth(n - 1) + 1
}
~ return 0
