* Hello[.], world.
- After.
* [Ask] 
  Hi.
* (named) Plain choice
  Plain.
- -> k
== k ==
Room.
+ Look -> k
+ [Leave] -> shop
== shop ==
* [Buy] Done. #CHAR:None
  -> shop
* Leave
  -> END
