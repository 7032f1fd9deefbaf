VAR gold = 30
VAR trust = 0
-> greet
== greet ==
# POS:0
你好，旅行者。 #CHAR:老商人:微笑
今天想买点什么？
-> shop
== shop ==
你还有{gold}枚金币。 #CHAR:老商人:平静
+ {gold >= 10} [买一瓶药水] 
  ~ gold -= 10
  ~ trust++
  好眼光！这瓶药水能救你一命。 #CHAR:老商人:高兴 #POS:1
  -> shop
* [打听消息]
  -> rumours
+ [离开]
  {trust > 1: 常来啊，朋友。|慢走。} #CHAR:老商人:挥手
  -> END
== rumours ==
听说北边的迷宫里{~有怪物|藏着宝箱|什么也没有}。 #CHAR:老商人:神秘
你信吗？
* 我信。 #CHAR:主角:认真
  那就小心点。
* 不信。
  年轻人啊……
- -> shop
