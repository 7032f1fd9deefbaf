-> greet("Ann", 3)
== greet(name, times) ==
Hello {name} x{times}.
{times > 1: -> greet(name + "!", times - 1)}
-> choices_count
== choices_count ==
* First {CHOICE_COUNT()}
* Second {CHOICE_COUNT()}
* {false} Never
* Third {CHOICE_COUNT()}
- Picked. {CHOICE_COUNT()}
-> END
