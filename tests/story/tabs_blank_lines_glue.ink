*	Tab	inside	[	choice	]	text	here
	Body	with	tabs.
* Second   one  
-   Gather   with   spaces   .
Multiple


blank lines.
A <>
<> B <>
<> C
-> END
