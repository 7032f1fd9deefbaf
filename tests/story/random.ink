~ SEED_RANDOM(42)
{RANDOM(1, 6)} {RANDOM(1, 6)} {RANDOM(1, 100)} {RANDOM(-5, 5)}
LIST Fruit = apple, banana, cherry
{LIST_RANDOM(LIST_ALL(Fruit))}
-> END
