LIST Mood = calm, (wary), angry
VAR passes = 0
-> gate
== gate ==
站住！ #CHAR:守卫:严肃 #POS:0
{Mood == angry: 你又来了？|你是谁？}
* 我是送货的。 #CHAR:主角:平静
  ~ Mood = calm
  送货的？拿出证明来。 #CHAR:守卫:怀疑
  -> papers
* 让开！ #CHAR:主角:生气
  ~ Mood = angry
  好大的胆子！ #CHAR:守卫:愤怒
  -> gate
* -> leave
== papers ==
~ passes = count_passes(3)
你有{passes}张通行证。
{passes >= 2:
  好，进去吧。 #CHAR:守卫:点头
- else:
  不够。
}
-> leave
== leave ==
守卫的心情：{Mood}。 #CHAR:None
-> END
== function count_passes(n) ==
~ temp total = 0
{n > 0:
  ~ total = n - 1
}
~ return total
