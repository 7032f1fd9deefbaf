VAR asked = 0
-> hub
== hub ==
Hub {asked}.
-> ask ->
{asked < 2: -> hub}
Finished.
-> END
== ask ==
~ asked++
+ [Question {asked}] You ask question {asked}.
+ [Skip] Skipped.
- ->->
