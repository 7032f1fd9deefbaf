// A short first conversation at the home base; it stands in until the real dialogue arrives.
VAR metBefore = false
-> start
== start ==
# POS:0
{metBefore: 又见面了。|欢迎来到基地！} #CHAR:向导:微笑
~ metBefore = true
要听听这里的规矩吗？
* [好的] -> rules
* [不用了] 那就祝你好运。 #CHAR:向导:平静
  -> END
== rules ==
每天只能接一个送货任务。 #CHAR:向导:认真
背包装不下的东西，就只能留在迷宫里。
+ [再说一遍] -> rules
+ [明白了] 去吧，天黑之前回来。 #CHAR:向导:挥手
  -> END
