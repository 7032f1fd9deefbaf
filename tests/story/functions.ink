Call: {greet()} done.
C {two()} D
A {h()} B
~ temp r = add(2, 3)
{r} {add(r, 10)} {fact(5)}
~ say("statement")
Text from {words(3)}.
-> END
== function greet() ==
Hi there
== function two() ==
line1
line2
== function h() ==
{true:
  yes
}
== function add(a, b) ==
~ return a + b
== function fact(n) ==
{ n <= 1:
  ~ return 1
}
~ return n * fact(n - 1)
== function say(what) ==
Said {what}.
== function words(n) ==
{n > 0:
  word{n}<>
  ~ words(n - 1)
}
