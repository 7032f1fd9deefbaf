VAR name = "x"
Start
~ temp s = "a{name}b"
{s}
~ s = "{1+1} and {name}"
{s}!
* "{s}" she said[.] loudly.
  -> END
