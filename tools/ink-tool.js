#!/usr/bin/env node
// The story tools that need the reference runtime:
//   node ink-tool.js compile IN.ink OUT.json [IN.ink OUT.json ...]   compile stories
//   node ink-tool.js play FILE.json            play it, choice indices on stdin, transcript on stdout
//   node ink-tool.js transcribe FILE.json CHOICES OUT [...]   the same for each triple, from files
//   node ink-tool.js bench FILE.json ROUNDS    time Continue() over whole plays of the story
//   node ink-tool.js long-story SCENES         print a long generated story (ink) for benchmarks
'use strict';
const fs = require('fs');
const ink = require('inkjs/full');

function compile(inkPath, jsonPath) {
    const source = fs.readFileSync(inkPath, 'utf8');
    const messages = [];
    const options = new ink.CompilerOptions(null, [], false, (message) => messages.push(message));
    let story = null;
    try {
        story = new ink.Compiler(source, options).Compile();
    } catch (error) {
        messages.push(String(error.message || error));
    }
    const errors = messages.filter((message) => !/^WARNING/.test(message));
    if (story === null || errors.length > 0) {
        for (const message of errors) console.error(`${inkPath}: ${message}`);
        return false;
    }
    fs.writeFileSync(jsonPath, story.ToJson());
    return true;
}

// A story with a fixed seed, so that random draws repeat from run to run.
function openStory(jsonPath, onError) {
    const story = new ink.Story(fs.readFileSync(jsonPath, 'utf8'));
    story.allowExternalFunctionFallbacks = true;
    story.state.storySeed = 0;
    story.onError = onError;
    return story;
}

// The transcript format of the game's terminal story player, for the picks in `input`.
function transcript(jsonPath, input) {
    const picks = input.split('\n').filter((line) => line.trim() !== '');
    // Error type 1 is a warning; anything else stops the story.
    const story = openStory(jsonPath, (message, type) => {
        console.error(`story ${type === 1 ? 'warning' : 'error'}: ${message}`);
    });
    const out = [];
    for (;;) {
        while (story.canContinue) {
            const text = story.Continue();
            out.push(text.endsWith('\n') ? text : text + '\n');
            for (const tag of story.currentTags) out.push(`# ${tag}\n`);
        }
        const choices = story.currentChoices;
        if (choices.length === 0) {
            out.push('-- end\n');
            break;
        }
        for (const choice of choices) out.push(`[${choice.index}] ${choice.text}\n`);
        if (picks.length === 0) {
            out.push('-- stop\n');
            break;
        }
        const pick = Number(picks.shift().trim());
        out.push(`> ${pick}\n`);
        story.ChooseChoiceIndex(pick);
    }
    return out.join('');
}

function play(jsonPath) {
    process.stdout.write(transcript(jsonPath, fs.readFileSync(0, 'utf8')));
}

// Writes a transcript for each (story, choices file or "-" for none, output) triple.
function transcribe(triples) {
    for (let i = 0; i + 2 < triples.length; i += 3) {
        const [jsonPath, choicesPath, outPath] = triples.slice(i, i + 3);
        try {
            const input = choicesPath === '-' ? '' : fs.readFileSync(choicesPath, 'utf8');
            fs.writeFileSync(outPath, transcript(jsonPath, input));
        } catch (error) {
            throw new Error(`${jsonPath}: ${String(error.message || error).split('\n')[0]}`);
        }
    }
}

function compileAll(pairs) {
    let failed = false;
    for (let i = 0; i + 1 < pairs.length; i += 2) failed = !compile(pairs[i], pairs[i + 1]) || failed;
    if (failed) process.exit(1);
}

// Plays the story ROUNDS times, always taking the first choice, and prints lines per second.
function bench(jsonPath, rounds) {
    const json = fs.readFileSync(jsonPath, 'utf8');
    let lines = 0;
    let seconds = 0;
    for (let round = 0; round < rounds; ++round) {
        const story = new ink.Story(json);
        story.state.storySeed = 0;
        const start = process.hrtime.bigint();
        for (;;) {
            while (story.canContinue) {
                story.Continue();
                ++lines;
            }
            if (story.currentChoices.length === 0) break;
            story.ChooseChoiceIndex(0);
        }
        seconds += Number(process.hrtime.bigint() - start) / 1e9;
    }
    console.log(JSON.stringify({ lines, seconds, linesPerSecond: lines / seconds }));
}

// Scenes of eight lines each, with tags, variables, a list, function calls, conditionals,
// alternatives and two choices that lead to the next scene.
function longStory(scenes) {
    const out = [
        'VAR gold = 0',
        'VAR mood = 0',
        'VAR name = "旅人"',
        'LIST Items = (coin), gem, map',
        '-> scene_0',
        '== function describe(m) ==',
        '{ m > 5: 高兴|平静 }',
        '== function reward(ref total, amount) ==',
        '~ total = total + amount',
        '~ return total',
    ];
    for (let i = 0; i < scenes; ++i) {
        const next = i + 1 < scenes ? `scene_${i + 1}` : 'finale';
        out.push(`== scene_${i} ==`);
        out.push(`第${i}幕。{name}有{gold}枚金币，心情{describe(mood)}。 #CHAR:向导:${i % 3 === 0 ? '微笑' : '平静'}`);
        out.push(`{gold > ${i}: 你很富有。|你还需要更多。} 回合{TURNS()}。`);
        out.push(`{&清晨|正午|黄昏}的风吹过{~山岗|河谷|集市}。 #POS:${i % 2}`);
        out.push(`~ temp bonus = ${i % 7} * 2 + gold / 3`);
        out.push(`奖励是{bonus}，物品{Items}，共{LIST_COUNT(Items)}件。`);
        out.push(`{mood >= 3 and gold < 40: 一切顺利。|还要努力。}`);
        out.push(`访问{scene_${i}}次，这是第${i}段<>`);
        out.push(`的结尾。`);
        out.push(`这一行没有任何逻辑，只是很长的一段普通文本，用来模拟对话。`);
        out.push(`* [拿走金币{gold}] 你拿走了金币。`);
        out.push(`  ~ reward(gold, ${(i % 5) + 1})`);
        out.push(`  -> ${next}`);
        out.push(`* [休息] 你休息了一会。`);
        out.push(`  ~ mood = mood + 1`);
        out.push(`  -> ${next}`);
    }
    out.push('== finale ==', '结束了，金币{gold}。', '-> END');
    process.stdout.write(out.join('\n') + '\n');
}

const [command, ...args] = process.argv.slice(2);
try {
    if (command === 'compile' && args.length >= 2 && args.length % 2 === 0) compileAll(args);
    else if (command === 'play' && args.length === 1) play(args[0]);
    else if (command === 'transcribe' && args.length >= 3 && args.length % 3 === 0) transcribe(args);
    else if (command === 'bench' && args.length === 2) bench(args[0], Number(args[1]));
    else if (command === 'long-story' && args.length === 1) longStory(Number(args[0]));
    else {
        console.error('usage: ink-tool.js compile IN.ink OUT.json... | play FILE.json | ' +
                      'transcribe FILE.json CHOICES OUT... | bench FILE.json ROUNDS | ' +
                      'long-story SCENES');
        process.exit(2);
    }
} catch (error) {
    // One line, not the engine's stack: a broken story or a bad choice index in a .choices file.
    console.error(`ink-tool: ${String(error.message || error).split('\n')[0]}`);
    process.exit(1);
}
