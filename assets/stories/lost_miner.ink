// A miner lost in the tunnels stops the player to talk. He wanders the maze, harmless,
// and only remembers the way he came in.
-> start
== start ==
# POS:0
站住……别开枪！我不是怪物。 #CHAR:迷路的矿工:惊恐
我在这条坑道里转了三天了，灯油也快烧完了。
* [你是谁？] -> who
* [我没空，让开。] 好吧……要是看到绿光，那就是出口。 #CHAR:迷路的矿工:失落
  -> END
== who ==
我原来是矿上的爆破工。塌方以后，大伙儿都没了消息。 #CHAR:迷路的矿工:低落
这里的东西会跟着脚步声走，别在一个地方站太久。
* [出口在哪儿？] -> the_way
* [你要跟我一起走吗？] -> come_along
== the_way ==
顺着墙一直走，看到地上发绿光的地方，就能出去。 #CHAR:迷路的矿工:认真
箱子里的东西尽管拿，反正我也带不走了。
-> END
== come_along ==
不了，我的腿被砸伤了，走不快，只会拖累你。 #CHAR:迷路的矿工:苦笑
你出去以后，告诉他们我还活着。
-> END
