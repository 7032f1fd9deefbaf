VAR i = 3
VAR f = 2.5
VAR b = true
VAR s = "text"
VAR d = -> somewhere
VAR neg = -7
Globals: {i} {f} {b} {s} {neg}
~ i = i + 1
~ f = f * 2
~ b = not b
~ s = s + "!"
Changed: {i} {f} {b} {s}
~ temp t = i * 10
~ temp name = "local"
Temps: {t} {name}
~ t++
~ i += 5
~ i -= 2
After: {t} {i}
-> d
== somewhere ==
Arrived.
-> END
