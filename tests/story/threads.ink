Main.
<- opts
<- more
* Main choice
  -> END
== opts ==
In opts.
* Opt A
  -> END
== more ==
* More B
  b chosen
  -> second
== second ==
Main start.
<- t
Main after thread.
-> DONE
== t ==
* T chosen
- t gather
