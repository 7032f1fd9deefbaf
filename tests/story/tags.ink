# story
-> k
== k ==
# ktag
Hello. #line
A \# not a tag #real   tag  #{1+1}
A #t1 -> k2
== k2 ==
# kt
B
Hello
# mood
* A choice #ct [hidden #ht] after #at
  -> more
== more ==
A {t()} B
* #onlytag [choice]
  After.
  Hello
  # bye
  -> END
== function t() ==
inner #ftag
