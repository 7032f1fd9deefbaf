VAR day = 1
VAR askedAboutMap = false
-> morning
== morning ==
第{day}天的早晨。 #POS:0
<- small_talk
孩子，过来。 #CHAR:村长:慈祥
* [关于地图] -> about_map
* [关于天气] -> weather
== small_talk ==
* [打个招呼] 你好，村长！ #CHAR:主角:开心
  你好啊。 #CHAR:村长:微笑
  -> morning
== about_map ==
~ askedAboutMap = true
地图就在箱子里。 #CHAR:村长:认真
-> tell_story ->
{askedAboutMap: 记住我说的话。}
-> next_day
== weather ==
今天{&晴天|阴天|下雨}。 #CHAR:村长:抬头
-> next_day
== tell_story ==
很久以前…… #CHAR:村长:回忆
<>有一座迷宫。
->->
== next_day ==
~ day++
{day < 3: -> morning}
故事讲完了。 #CHAR:None
-> END
