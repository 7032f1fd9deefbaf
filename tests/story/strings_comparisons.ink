VAR s = "hello world"
{s ? "world"} {s ? "World"} {s !? "x"} {s == "hello world"} {s != "x"} {"5" == 5} {s ? ""}
{3 < 4} {3 > 4} {3 <= 3} {3 >= 4} {2.5 > 2} {3 == 3.0} {not true} {true and false} {true or false} {1 && 0} {0 || 2}
{"" : yes | no} {"x": full}
-> END
