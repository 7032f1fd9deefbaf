Opening line. #scene:1
-> talk
== talk ==
= one
"Hello," she said. #CHAR:Ann:happy
  * [Greet] "Hi!" #CHAR:Me:normal
    -> two
  * [Ignore] ...
    -> two
= two
{one} {two} {talk}
  * * (nested) [Deep] deep {nested}
  - - after nested
  * * * [Deeper] deeper
  - - - after deeper
-> END
