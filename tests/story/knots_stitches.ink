-> town
== town ==
Town square.
-> market
= market
Market stitch.
-> town.well
= well
The well.
-> castle
== castle ==
= gate
Gate is the first stitch.
-> hall
= hall
Hall. Visits: {castle} {castle.gate} {castle.hall} {town.well}
+ [Back] -> town.well
+ [End] -> END
