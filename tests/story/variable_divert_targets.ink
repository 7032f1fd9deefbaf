// A divert target held in a variable or a parameter, used as a tunnel, a thread, a function
// to call and a plain divert.
VAR next = -> cellar
VAR knock = -> knock_twice
VAR door = -> attic
Start.
-> next ->
Back from the tunnel, {cellar} visit.
{call(knock)}
-> hall

== hall ==
<- door
* [Leave] -> leave(-> garden)

== cellar ==
In the cellar.
->->

== function knock_twice ==
~ return "Knock knock."

== function call(-> f) ==
~ return f()

== attic ==
* [Climb to the attic] Up in the attic.
  -> next ->
  Down again, {cellar} visits.
  -> hall

== leave(-> where) ==
Leaving.
-> where

== garden ==
In the garden.
-> END
