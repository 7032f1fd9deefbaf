Hello,   world.	Tabs	and    spaces   collapse.
   Leading and trailing spaces go.   
VAR e = ""
A
{e}
B
{false: hidden}
C
Numbers print: {1} {2.5} {true} {-3}
*   A   big    [  gap  ]   after
  Done with {e}text.
  -> END
