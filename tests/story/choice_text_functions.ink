-> start
== start ==
* A {say("x")} [B {say("y")}] C {say("z")}
  -> END
== function say(w) ==
~ return "<" + w + ">"
