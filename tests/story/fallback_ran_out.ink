-> k
== k ==
k line
* A -> k
* -> k
