Hello <>
world.
A
<> B
C<>
-> k
== k ==
<>D
Pick <>
* one <>
  and more
  -> next
== next ==
We went {go()} somewhere.
-> END
== function go() ==
<> far away <>
