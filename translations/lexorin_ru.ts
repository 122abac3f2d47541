<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Announcer</name>
    <message>
        <location filename="../desktop/Announcer.cpp" line="+76"/>
        <source>Option %1, %2, checked.</source>
        <extracomment>Said when a digit key ticks or unticks an option away from the focus.</extracomment>
        <translation>Вариант %1, %2, отмечен.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Option %1, %2, not checked.</source>
        <translation>Вариант %1, %2, не отмечен.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="+155"/>
        <source>Usage: lexorin [OPTION]...
An English grammar test: 120 multiple-choice questions in four levels.

  -h, --help          show this help and exit
  -v, --version       show the version and exit
  --language CODE     show the program in the language CODE names; without it, in
                      the first of them among the system&apos;s interface languages
                      (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else in English.
                      CODE is one of: %1

Qt&apos;s own options, such as -platform NAME or -display DISPLAY, are accepted too.
</source>
        <extracomment>The whole of --help. The options and the words in capitals of Qt&apos;s options stay as they are; the descriptions line up at one column (22 spaces), lines at most 80 characters. %1 lists the codes with their names: &quot;en (English), ru (Russian), uk (Ukrainian)&quot;.</extracomment>
        <translation>Использование: lexorin [ПАРАМЕТР]...
Тест по грамматике английского языка: 120 вопросов с выбором ответа на четырёх уровнях.

  -h, --help          показать эту справку и выйти
  -v, --version       показать версию и выйти
  --language КОД      язык программы, который называет КОД; без этого параметра —
                      первый из них среди языков интерфейса системы
                      (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), иначе английский.
                      КОД — один из: %1

Параметры самого Qt, например -platform ИМЯ или -display ДИСПЛЕЙ, тоже принимаются.
</translation>
    </message>
</context>
<context>
    <name>ErrorDisplay</name>
    <message>
        <location filename="../desktop/ErrorDisplay.cpp" line="+117"/>
        <source>An unknown error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>Explanations</name>
    <message>
        <location filename="../bank/Explanations.cpp" line="+14"/>
        <source>We use &quot;a&quot; or &quot;an&quot; to say what someone&apos;s job is: &quot;She&apos;s a doctor.&quot; We choose by the first sound, not the first letter: &quot;an apple&quot;, &quot;an umbrella&quot;, but &quot;a university teacher&quot;, because &quot;university&quot; starts with a &quot;y&quot; sound, as in &quot;you&quot;.</source>
        <comment>question 1</comment>
        <translation>Чтобы сказать, кем работает человек, используйте «a» или «an»: «She&apos;s a doctor.» В русском артиклей нет, но в английском перед профессией артикль нужен. Выбор зависит от первого звука, а не от первой буквы: «an apple», «an umbrella», но «a university teacher», потому что «university» начинается со звука «й», как в «you».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To talk about all small animals, not just some of them, use a plural noun with no &quot;the&quot;: &quot;I like small animals.&quot; &quot;All small animals&quot; is also correct.</source>
        <comment>question 2</comment>
        <translation>Чтобы сказать обо всех маленьких животных, а не только о некоторых, используйте существительное во множественном числе без «the»: «I like small animals.» Вариант «All small animals» тоже правильный.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;My parents&quot; is plural (= they), so the verb is &quot;are&quot;: &quot;My parents are at home today.&quot;</source>
        <comment>question 3</comment>
        <translation>«My parents» — множественное число (= they), поэтому глагол «are»: «My parents are at home today.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;His&quot; shows that something belongs to a man or boy: &quot;his sister&quot; is Tom&apos;s sister.</source>
        <comment>question 4</comment>
        <translation>Притяжательное местоимение «his» показывает, что что-то принадлежит мужчине или мальчику: «his sister» — это сестра Тома.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;there are&quot; with plural nouns, and &quot;two banks&quot; is plural: &quot;There are two banks in our street.&quot;</source>
        <comment>question 5</comment>
        <translation>С существительными во множественном числе используйте «there are», а «two banks» — множественное число: «There are two banks in our street.» Оборотом there is / there are по-английски говорят, что что-то где-то есть или находится.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask &quot;What is your phone number?&quot; when the answer can be anything: a name, a number, an address.</source>
        <comment>question 6</comment>
        <translation>Спрашивайте «What is your phone number?», когда ответом может быть что угодно: имя, номер, адрес. По-русски спрашивают «Какой у вас номер?», но по-английски здесь нужно «What».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With he, she, it or one person (&quot;my brother&quot;), a present simple verb adds -s: &quot;My brother works in a bank.&quot;</source>
        <comment>question 7</comment>
        <translation>С he, she, it или с одним человеком («my brother») глагол в Present Simple получает окончание -s: «My brother works in a bank.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the present simple negative with &quot;don&apos;t&quot; + verb for I, you, we and they: &quot;We don&apos;t like cold weather.&quot;</source>
        <comment>question 8</comment>
        <translation>Отрицание в Present Simple с I, you, we и they строится с помощью «don&apos;t» + глагол: «We don&apos;t like cold weather.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;at&quot; with clock times: &quot;at nine o&apos;clock&quot;, &quot;at 6.30&quot;.</source>
        <comment>question 9</comment>
        <translation>С точным временем по часам используйте «at»: «at nine o&apos;clock», «at 6.30».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;in&quot; with towns, cities and countries: &quot;in London&quot;, &quot;in Spain&quot;.</source>
        <comment>question 10</comment>
        <translation>С названиями городов (больших и маленьких) и стран используйте «in»: «in London», «in Spain».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the present continuous (am/is/are + -ing) for something happening now. &quot;The baby&quot; is one (= it), so &quot;is sleeping&quot;.</source>
        <comment>question 11</comment>
        <translation>Для того, что происходит сейчас, используйте Present Continuous (am/is/are + -ing). По-русски просто «спит», но по-английски действие в момент речи требует этого времени. «The baby» — один ребёнок (= it), поэтому «is sleeping».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To tell someone to do something, start with the verb alone, with no &quot;to&quot; and no -ing, as in &quot;Open your books&quot; or &quot;Sit down&quot;.</source>
        <comment>question 12</comment>
        <translation>Чтобы попросить или велеть кому-то что-то сделать, начните с инфинитива без частицы to, без подлежащего и без -ing, как в «Open your books.» или «Sit down.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Most nouns add -s. If a noun ends in a, e, o or u + y, just add -s: &quot;journeys&quot;. If it ends in another letter + y, change y to i and add -es: &quot;babies&quot;.</source>
        <comment>question 13</comment>
        <translation>Большинство существительных во множественном числе получают -s. Если слово кончается на a, e, o или u + y, просто добавьте -s: «journeys». Если перед y стоит другая буква, замените y на i и добавьте -es: «babies».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a verb like &quot;know&quot;, we use me, you, him, her, it, us or them, not I, he, she, we or they: &quot;I know them.&quot;</source>
        <comment>question 14</comment>
        <translation>После глагола вроде «know» используйте me, you, him, her, it, us или them, а не I, he, she, we или they: «I know them.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;any&quot; in questions and negatives with things we cannot count, like &quot;milk&quot;, and with plural nouns, as in &quot;Is there any milk?&quot; and &quot;There aren&apos;t any eggs.&quot;</source>
        <comment>question 15</comment>
        <translation>Используйте «any» в вопросах и отрицаниях с тем, что нельзя посчитать, например «milk», и с существительными во множественном числе: «Is there any milk?» и «There aren&apos;t any eggs.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The past of &quot;be&quot; is &quot;was&quot; with I, he, she and it, and &quot;were&quot; with you, we and they: &quot;I was at the cinema last night.&quot;</source>
        <comment>question 16</comment>
        <translation>В прошедшем времени глагол «be» имеет форму «was» с I, he, she и it и форму «were» с you, we и they: «I was at the cinema last night.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For a finished time in the past, like &quot;yesterday&quot;, use the past simple. &quot;Write&quot; does not take -ed: write, wrote, written. So &quot;Yesterday I wrote a letter.&quot;</source>
        <comment>question 17</comment>
        <translation>Если время действия — законченный период в прошлом, например «yesterday», используйте Past Simple. К «write» не добавляют -ed: write, wrote, written. Поэтому «Yesterday I wrote a letter.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To compare two things, short adjectives add -er, and then we use &quot;than&quot;: small, smaller. &quot;My flat is smaller than yours.&quot;</source>
        <comment>question 18</comment>
        <translation>Чтобы сравнить два предмета, к коротким прилагательным добавляют -er, а после них ставят «than»: small, smaller. «My flat is smaller than yours.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Good&quot; does not add -er or -est: good, better, best. &quot;This is the best restaurant in our town.&quot;</source>
        <comment>question 19</comment>
        <translation>К «good» не добавляют -er и -est: good, better, best. «This is the best restaurant in our town.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words like &quot;always&quot;, &quot;often&quot; and &quot;never&quot; go before a verb like &quot;drink&quot; (but after &quot;be&quot;: &quot;He is always late&quot;), and with &quot;my father&quot; (= he) the verb adds -s: &quot;My father always drinks coffee.&quot;</source>
        <comment>question 20</comment>
        <translation>Слова вроде «always», «often» и «never» ставятся перед глаголом вроде «drink» (но после «be»: «He is always late»), а с «my father» (= he) глагол получает окончание -s: «My father always drinks coffee.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;How many&quot; with plural nouns that we can count, such as brothers, sisters or books.</source>
        <comment>question 21</comment>
        <translation>Используйте «How many» с исчисляемыми существительными во множественном числе, то есть с тем, что можно посчитать, например brothers, sisters или books.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some verbs, like &quot;like&quot;, &quot;love&quot;, &quot;know&quot; and &quot;think&quot; (= believe), do not usually take &quot;am/is/are&quot; + -ing: &quot;I think she likes you&quot; means &quot;I believe she likes you&quot;.</source>
        <comment>question 22</comment>
        <translation>Некоторые глаголы — глаголы состояния, например «like», «love», «know» и «think» (= believe, «считать»), — обычно не употребляются в форме «am/is/are» + -ing, даже когда речь идёт о настоящем моменте: «I think she likes you» значит «I believe she likes you» («Я думаю, ты ей нравишься»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Does your brother live in London?&quot; is the question of &quot;My brother lives in London&quot;: with he, she or it, use &quot;Does&quot; + the verb with no -s.</source>
        <comment>question 23</comment>
        <translation>Вопрос к предложению «My brother lives in London» — «Does your brother live in London?»: с he, she или it используйте «Does» + глагол без -s (инфинитив без частицы to).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For things people own, use &quot;has&quot; or &quot;has got&quot; with he, she or it: &quot;My cousin has / has got a new bike.&quot;</source>
        <comment>question 24</comment>
        <translation>Чтобы сказать, что у кого-то что-то есть (чем человек владеет), используйте с he, she или it «has» или «has got»: «My cousin has / has got a new bike.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;yours&quot;, &quot;mine&quot;, &quot;hers&quot; and so on when no noun follows: &quot;This pen is yours.&quot;</source>
        <comment>question 25</comment>
        <translation>Притяжательные местоимения «yours», «mine», «hers» и т. д. используются, когда после них нет существительного: «This pen is yours.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The negative of &quot;can&quot; is &quot;can&apos;t&quot; or &quot;cannot&quot;: &quot;I can&apos;t come to your party.&quot;</source>
        <comment>question 26</comment>
        <translation>Отрицательная форма от «can» — «can&apos;t» или «cannot»: «I can&apos;t come to your party.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Must&quot; and &quot;have to&quot; both say that you need to do something, for example because of a rule or a law: &quot;You must / have to wear a seat belt.&quot;</source>
        <comment>question 27</comment>
        <translation>И «must», и «have to» говорят о том, что что-то нужно сделать обязательно, например по правилам или по закону: «You must / have to wear a seat belt.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Shoes&quot; is plural, so use &quot;these&quot; (here, near me) or &quot;those&quot; (over there); both are correct here.</source>
        <comment>question 28</comment>
        <translation>«Shoes» — множественное число, поэтому используйте «these» (здесь, рядом со мной) или «those» (вон там); здесь подходят оба.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For future plans, use the present continuous (&quot;What are you doing this evening?&quot;) or &quot;be going to&quot; (&quot;What are you going to do?&quot;).</source>
        <comment>question 29</comment>
        <translation>Для планов на будущее используйте Present Continuous («What are you doing this evening?») или «be going to» («What are you going to do?»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;like&quot; we can use the -ing form or &quot;to&quot; + verb: &quot;I like swimming&quot; and &quot;I like to swim&quot; are both correct.</source>
        <comment>question 30</comment>
        <translation>После «like» можно использовать форму на -ing или «to» + глагол: «I like swimming» и «I like to swim» — оба варианта правильные.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Neither of&quot; means &quot;not one and not the other&quot; when we talk about two, and it takes a singular verb here: &quot;neither of them is married&quot;.</source>
        <comment>question 31</comment>
        <translation>«Neither of» значит «ни тот, ни другой», когда речь идёт о двух, и здесь после него глагол стоит в единственном числе: «neither of them is married».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The adjective &quot;interested&quot; is followed by &quot;in&quot;: &quot;interested in learning Japanese&quot;. A verb after a preposition takes the -ing form.</source>
        <comment>question 32</comment>
        <translation>После прилагательного «interested» идёт предлог «in»: «interested in learning Japanese». Глагол после предлога принимает форму на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the past continuous (was/were + -ing) for a longer action in progress and the past simple for a short action that interrupts it: &quot;I was watching TV when somebody knocked.&quot;</source>
        <comment>question 33</comment>
        <translation>Используйте Past Continuous (was/were + -ing) для более долгого действия, которое шло в тот момент, и Past Simple для короткого действия, которое его прерывает: «I was watching TV when somebody knocked.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In present perfect questions and negatives, &quot;yet&quot; goes at the end and means &quot;up to now&quot;, as in &quot;Have you seen it yet?&quot; and &quot;I haven&apos;t seen it yet.&quot;</source>
        <comment>question 34</comment>
        <translation>В вопросах и отрицательных предложениях во времени Present Perfect слово «yet» ставится в конце и означает «к настоящему моменту» (в вопросе переводится как «уже», в отрицании — как «ещё»): «Have you seen it yet?» и «I haven&apos;t seen it yet.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;will&quot; for a decision or offer made at the moment of speaking: &quot;I&apos;ll carry it for you.&quot;</source>
        <comment>question 35</comment>
        <translation>Используйте «will» для решения или предложения помочь, которые возникают прямо в момент речи: «I&apos;ll carry it for you.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the first conditional, use the present simple after &quot;if&quot; and &quot;will&quot; in the other part: &quot;If it rains tomorrow, we&apos;ll stay at home.&quot;</source>
        <comment>question 36</comment>
        <translation>В условных предложениях первого типа (First Conditional) после «if» используйте Present Simple, а в другой части — «will»: «If it rains tomorrow, we&apos;ll stay at home.» По-русски после «если» здесь будущее время («если пойдёт дождь»), а по-английски — настоящее.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To give advice, we say &quot;If I were you, I would ...&quot;: the &quot;if&quot; part has a past form (&quot;were&quot;, also with &quot;I&quot;) and the other part has &quot;would&quot;.</source>
        <comment>question 37</comment>
        <translation>Чтобы дать совет, говорят «If I were you, I would ...» («На вашем месте я бы ...»): в части с «if» стоит форма прошедшего времени («were», причём и с «I»), а в другой части — «would».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the passive (am/is/are + past participle) when the action matters more than who does it: people speak English, so &quot;English is spoken in many countries&quot;.</source>
        <comment>question 38</comment>
        <translation>Используйте страдательный залог (am/is/are + причастие прошедшего времени), когда действие важнее того, кто его совершает: «people speak English» превращается в «English is spoken in many countries.» По-русски здесь обычно говорят без подлежащего («на английском говорят во многих странах»), а по-английски нужен страдательный залог.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When the subject does the action to itself, we use a reflexive pronoun: &quot;I cut myself.&quot;</source>
        <comment>question 39</comment>
        <translation>Когда подлежащее совершает действие над самим собой, используется возвратное местоимение: «I cut myself.» (По-русски: «Я порезался».)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In relative clauses, use &quot;who&quot; or &quot;that&quot; for people: &quot;the woman who/that lives next door&quot;.</source>
        <comment>question 40</comment>
        <translation>В определительных придаточных для людей используйте «who» или «that»: «the woman who/that lives next door».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Start&quot; can be followed by the to-infinitive or the -ing form with the same meaning, so &quot;It started to rain&quot; and &quot;It started raining&quot; are both correct.</source>
        <comment>question 41</comment>
        <translation>После «start» можно использовать инфинитив с частицей to или форму на -ing, смысл от этого не меняется, поэтому «It started to rain» и «It started raining» — оба варианта правильные.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;She&apos;s gone to the shops&quot; means she went there and is there now, so she isn&apos;t here.</source>
        <comment>question 42</comment>
        <translation>«She&apos;s gone to the shops» значит, что она ушла туда (в магазины) и сейчас находится там, поэтому её здесь нет.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Don&apos;t have to&quot; means &quot;it is not necessary&quot;: the museum is free, so you don&apos;t need to pay.</source>
        <comment>question 43</comment>
        <translation>«Don&apos;t have to» значит «нет необходимости»: музей бесплатный, поэтому платить не нужно.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For a situation that started in the past and continues now, use the present perfect, with &quot;since&quot; and the time it started: &quot;I have lived here since 2018.&quot;</source>
        <comment>question 44</comment>
        <translation>Для ситуации, которая началась в прошлом и продолжается сейчас, используйте Present Perfect с «since» и моментом, когда она началась: «I have lived here since 2018.» По-русски здесь настоящее время («живу здесь с 2018 года»), а по-английски — Present Perfect.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Used to&quot; + verb is for things we did again and again in the past but don&apos;t do now: &quot;When I was a child, I used to play in the street.&quot;</source>
        <comment>question 45</comment>
        <translation>«Used to» + глагол — о том, что мы делали много раз в прошлом, а сейчас уже не делаем: «When I was a child, I used to play in the street.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Enough&quot; comes after an adjective: &quot;He isn&apos;t old enough to drive a car.&quot;</source>
        <comment>question 46</comment>
        <translation>«Enough» ставится после прилагательного (не так, как в русском «достаточно взрослый»): «He isn&apos;t old enough to drive a car.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In &quot;You don&apos;t eat meat, do you?&quot;, the question tag repeats the helping verb of the sentence (&quot;do&quot; from &quot;don&apos;t&quot;) and turns negative into positive.</source>
        <comment>question 47</comment>
        <translation>В предложении «You don&apos;t eat meat, do you?» разделительный вопрос (question tag) повторяет вспомогательный глагол предложения («do» из «don&apos;t») и меняет отрицание на утверждение.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;as + adjective + as&quot; to say that two people or things are the same, or, with &quot;not&quot;, that they are not: &quot;My brother isn&apos;t as tall as me.&quot;</source>
        <comment>question 48</comment>
        <translation>Используйте «as + прилагательное + as», чтобы сказать, что два человека или предмета одинаковы, а с «not» — что они не одинаковы: «My brother isn&apos;t as tall as me.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Tell&quot; is followed by the person we speak to: &quot;He told me that he would be late.&quot;</source>
        <comment>question 49</comment>
        <translation>После «tell» сразу идёт тот, кому мы говорим: «He told me that he would be late.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Although&quot; + subject + verb shows a contrast: it was raining, but we still went for a walk.</source>
        <comment>question 50</comment>
        <translation>«Although» («хотя») + подлежащее + глагол выражает противопоставление: шёл дождь, но мы всё равно пошли гулять.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the past perfect (had + past participle) for an action before another past action: the train left before we arrived, so it &quot;had already left&quot;.</source>
        <comment>question 51</comment>
        <translation>Используйте Past Perfect (had + причастие прошедшего времени) для действия, которое было раньше другого действия в прошлом: поезд ушёл до того, как мы приехали, поэтому «had already left». По-русски в обеих частях просто прошедшее время.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;a little&quot; with uncountable nouns like &quot;milk&quot; to mean &quot;a small amount&quot;.</source>
        <comment>question 52</comment>
        <translation>Используйте «a little» с неисчисляемыми существительными, такими как «milk», в значении «немного, небольшое количество».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After verbs of movement like &quot;go&quot; and &quot;come&quot;, &quot;home&quot; needs no preposition: &quot;We went home after the concert.&quot;</source>
        <comment>question 53</comment>
        <translation>После глаголов движения, таких как «go» и «come», перед «home» предлог не нужен: «We went home after the concert.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Try on&quot; means to put on clothes to see if they fit. A pronoun object goes in the middle: &quot;try it on&quot;, &quot;try them on&quot;.</source>
        <comment>question 54</comment>
        <translation>Фразовый глагол «try on» значит «примерить»: надеть одежду и посмотреть, подходит ли она. Дополнение-местоимение ставится посередине: «try it on», «try them on».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In &quot;Who made this cake?&quot;, &quot;Who&quot; is the subject, so we use the normal past form with no &quot;did&quot;, as in a statement: &quot;Anna made this cake.&quot;</source>
        <comment>question 55</comment>
        <translation>В вопросе «Who made this cake?» слово «Who» — подлежащее, поэтому используется обычная форма прошедшего времени без «did», как в утвердительном предложении: «Anna made this cake.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An indirect question, after a phrase like &quot;Can you tell me...&quot;, uses statement word order (subject + verb): &quot;what time it is&quot;.</source>
        <comment>question 56</comment>
        <translation>В косвенном вопросе, после фразы вроде «Can you tell me...», порядок слов как в утвердительном предложении (подлежащее + глагол): «what time it is».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;such&quot; before &quot;a/an&quot; + adjective + noun: &quot;such a good film that we saw it twice&quot;.</source>
        <comment>question 57</comment>
        <translation>Перед «a/an» + прилагательное + существительное используйте «such»: «such a good film that we saw it twice».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To say how someone does something, use an adverb. The adverb of &quot;good&quot; is &quot;well&quot;: &quot;She speaks English very well.&quot;</source>
        <comment>question 58</comment>
        <translation>Чтобы сказать, как кто-то что-то делает, используйте наречие. Наречие от «good» («хороший») — «well» («хорошо»): «She speaks English very well.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Might&quot; is a modal verb for possibility: it has one form for every subject and is followed by the verb alone, as in &quot;It might rain later.&quot;</source>
        <comment>question 59</comment>
        <translation>«Might» — модальный глагол, который выражает возможность: у него одна форма для любого подлежащего, и после него идёт инфинитив без частицы to, как в «It might rain later.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjectives ending in -ing describe the thing that causes a feeling (&quot;a boring film&quot;); adjectives ending in -ed describe how a person feels. So the film was &quot;boring&quot;.</source>
        <comment>question 60</comment>
        <translation>Прилагательные на -ing описывают то, что вызывает чувство («a boring film» — «скучный фильм»); прилагательные на -ed описывают, что чувствует человек. Поэтому фильм был «boring».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For a situation that started in the past and continues now, use the present perfect continuous or simple with &quot;since&quot;: with &quot;live&quot;, &quot;has been living&quot; and &quot;has lived&quot; are both correct.</source>
        <comment>question 61</comment>
        <translation>Для ситуации, которая началась в прошлом и продолжается сейчас, с «since» используйте Present Perfect Continuous или Present Perfect Simple (по-русски здесь настоящее время: «живёт в Риме с 2019 года»). С глаголом «live» верны оба варианта: «has been living» и «has lived».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the past perfect continuous (had been + -ing) for an activity that went on before a past moment and explains a past result: her eyes were red because she had been crying.</source>
        <comment>question 62</comment>
        <translation>Past Perfect Continuous (had been + -ing) нужен для действия, которое длилось до определённого момента в прошлом и объясняет результат в прошлом (по-русски просто «плакала»): «her eyes were red because she had been crying».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the future perfect (will have + past participle) for an action that will be complete before a time in the future: &quot;By the time you get here, we will have finished dinner.&quot;</source>
        <comment>question 63</comment>
        <translation>Future Perfect (will have + причастие прошедшего времени) нужен для действия, которое будет завершено до определённого момента в будущем: «By the time you get here, we will have finished dinner.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After time words like &quot;as soon as&quot;, &quot;when&quot; and &quot;before&quot;, use a present tense for the future, and use &quot;will&quot; in the main clause: &quot;We will call you as soon as we get the results.&quot;</source>
        <comment>question 64</comment>
        <translation>После союзов времени, таких как «as soon as», «when» и «before», будущее выражается настоящим временем (хотя по-русски здесь будущее: «как только получим»), а «will» ставится в главном предложении: «We will call you as soon as we get the results.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The third conditional is about an unreal past: &quot;if&quot; + past perfect, then &quot;would have&quot; or &quot;wouldn&apos;t have&quot; + past participle: &quot;If we had left earlier, we wouldn&apos;t have missed the train.&quot;</source>
        <comment>question 65</comment>
        <translation>Условные предложения третьего типа (Third Conditional) говорят о нереальном прошлом: «if» + Past Perfect, затем «would have» или «wouldn&apos;t have» + причастие прошедшего времени: «If we had left earlier, we wouldn&apos;t have missed the train.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We use the future continuous (will be + -ing form) for an action that will be in progress at a time in the future, such as &quot;this time tomorrow&quot;: &quot;I will be lying on a beach.&quot;</source>
        <comment>question 66</comment>
        <translation>Future Continuous (will be + форма на -ing) нужен для действия, которое будет длиться в определённый момент в будущем, например «this time tomorrow»: «I will be lying on a beach.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In writing, a clause after a comma that comments on the whole idea before it starts with &quot;which&quot;: &quot;You did not call me back, which made me angry&quot; = and that made me angry.</source>
        <comment>question 67</comment>
        <translation>На письме придаточное после запятой, которое комментирует всю предыдущую мысль целиком, начинается с «which»: «You did not call me back, which made me angry» = «and that made me angry». Так передаётся русское «..., что меня рассердило».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a reported question the subject comes before the verb, as in a statement, and after &quot;asked&quot; the tense usually moves back: &quot;He asked me where the station was.&quot;</source>
        <comment>question 68</comment>
        <translation>В косвенном вопросе подлежащее стоит перед глаголом, как в утвердительном предложении, а после «asked» время обычно сдвигается в прошлое (в русском оно не меняется: «спросил, где вокзал»): «He asked me where the station was.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;whose&quot; in a relative clause to show possession: the car belonged to the man, so &quot;the man whose car was stolen&quot;.</source>
        <comment>question 69</comment>
        <translation>Чтобы показать принадлежность, в определительном придаточном используйте «whose» (= у которого, чей): машина принадлежала этому человеку, поэтому «the man whose car was stolen».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With nothing in the gap, &quot;I smoke&quot; is a present habit. &quot;Used to&quot; + base verb is for a past habit that has stopped: &quot;I used to smoke.&quot; Both are correct.</source>
        <comment>question 70</comment>
        <translation>Если пропуск оставить пустым, получится «I smoke» — привычка в настоящем. «Used to» + инфинитив без частицы to обозначает привычку в прошлом, которой больше нет: «I used to smoke.» Верны оба варианта.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Be used to&quot; means that something is familiar and no longer strange. Its &quot;to&quot; is a preposition, so a noun or the -ing form follows: &quot;I&apos;m not used to driving on the left.&quot;</source>
        <comment>question 71</comment>
        <translation>«Be used to» означает, что что-то стало привычным и уже не кажется странным. «To» здесь — предлог, поэтому после него идёт существительное или форма на -ing: «I&apos;m not used to driving on the left.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Remember + to-infinitive&quot; is for remembering something you must do, before you do it: &quot;Remember to turn the lights off.&quot;</source>
        <comment>question 72</comment>
        <translation>«Remember + инфинитив с частицей to» — это помнить о том, что нужно сделать, пока это ещё не сделано (не забыть сделать): «Remember to turn the lights off.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To say that you are sure something did not happen in the past, use &quot;can&apos;t have&quot; or &quot;couldn&apos;t have&quot; + past participle: she can&apos;t / couldn&apos;t have been at the party, because she was in Paris.</source>
        <comment>question 73</comment>
        <translation>Чтобы сказать, что вы уверены, что чего-то в прошлом не было, используйте «can&apos;t have» или «couldn&apos;t have» + причастие прошедшего времени: «she can&apos;t / couldn&apos;t have been at the party», потому что она была в Париже.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Needn&apos;t have&quot; + past participle means you did something, but it was not necessary: you brought an umbrella, but it didn&apos;t rain.</source>
        <comment>question 74</comment>
        <translation>«Needn&apos;t have» + причастие прошедшего времени означает, что вы что-то сделали, но в этом не было необходимости: вы взяли зонт, а дождя так и не было.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To wish that a present situation were different, use &quot;wish&quot; + past simple: &quot;I wish I knew how to swim&quot; (but I don&apos;t).</source>
        <comment>question 75</comment>
        <translation>Если вы хотите, чтобы ситуация в настоящем была другой, используйте «wish» + Past Simple (хотя по-русски «жаль, что не умею» — настоящее время): «I wish I knew how to swim» (но я не умею).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;A few&quot; means &quot;some, a small number&quot; and goes with plural countable nouns like &quot;friends&quot;.</source>
        <comment>question 76</comment>
        <translation>«A few» значит «some, a small number» (несколько, небольшое количество) и употребляется с исчисляемыми существительными во множественном числе, такими как «friends».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pattern &quot;the + comparative ..., the + comparative&quot; shows that two things change together: &quot;The more you practise, the better you get.&quot;</source>
        <comment>question 77</comment>
        <translation>Конструкция «the + сравнительная степень ..., the + сравнительная степень» (чем ..., тем ...) показывает, что две вещи меняются вместе: «The more you practise, the better you get.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Look after&quot; means &quot;take care of&quot;, and its object, even a pronoun, comes after &quot;after&quot;: &quot;I have to look after her today.&quot;</source>
        <comment>question 78</comment>
        <translation>«Look after» значит «take care of» (присматривать, заботиться), и дополнение, даже местоимение, ставится после «after»: «I have to look after her today.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the past simple with a finished past time (&quot;built in 1975&quot;) and the present perfect for a period up to now (&quot;has been renovated twice since then&quot;).</source>
        <comment>question 79</comment>
        <translation>Используйте Past Simple с законченным моментом в прошлом («built in 1975») и Present Perfect для периода до настоящего момента («has been renovated twice since then»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To say that someone else does a job for us, use &quot;have&quot; or &quot;get&quot; + object + past participle: &quot;I had / got my car serviced yesterday.&quot;</source>
        <comment>question 80</comment>
        <translation>Чтобы сказать, что работу для нас делает кто-то другой, используйте «have» или «get» + дополнение + причастие прошедшего времени (по-русски можно сказать «я починил машину», даже если чинил мастер): «I had / got my car serviced yesterday.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In &quot;You&apos;ve never been to Spain, have you?&quot;, the tag repeats the helping verb (&quot;have&quot; from &quot;You&apos;ve&quot;) and is positive after a negative sentence.</source>
        <comment>question 81</comment>
        <translation>В предложении «You&apos;ve never been to Spain, have you?» разделительный вопрос (question tag) повторяет вспомогательный глагол («have» из «You&apos;ve»), а после отрицательного предложения он утвердительный.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To add a negative statement about someone else, use &quot;neither&quot; + helping verb + subject: &quot;and neither does her husband&quot;.</source>
        <comment>question 82</comment>
        <translation>Чтобы добавить отрицательное высказывание о ком-то ещё (по-русски «и её муж тоже не ест»), используйте «neither» + вспомогательный глагол + подлежащее: «and neither does her husband».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Depend&quot; is followed by &quot;on&quot;, or by &quot;upon&quot;, which is more formal: &quot;It all depends on / upon the weather.&quot; Both are correct.</source>
        <comment>question 83</comment>
        <translation>После «depend» идёт «on» или более официальное «upon»: «It all depends on / upon the weather.» Верны оба варианта.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Every&quot; and &quot;each&quot; go with a singular countable noun and a singular verb: &quot;Every / Each student in the class passed.&quot;</source>
        <comment>question 84</comment>
        <translation>«Every» и «each» употребляются с исчисляемым существительным в единственном числе и глаголом в единственном числе: «Every / Each student in the class passed.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;The police&quot; means the officers as a group and takes a plural verb: &quot;The police are looking for him.&quot; For one person, say &quot;a police officer&quot;.</source>
        <comment>question 85</comment>
        <translation>«The police» обозначает полицейских как группу и употребляется с глаголом во множественном числе, в отличие от русского «полиция ищет»: «The police are looking for him.» Об одном человеке говорят «a police officer».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;In case&quot; means &quot;because something might happen&quot;: I give you my number now because you might need something.</source>
        <comment>question 86</comment>
        <translation>«In case» значит «because something might happen» (на случай, если): я даю вам свой номер сейчас, потому что вам может что-нибудь понадобиться.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Worth&quot; is followed by the -ing form or by a noun: &quot;worth visiting&quot; and &quot;worth a visit&quot; are both correct.</source>
        <comment>question 87</comment>
        <translation>После «worth» идёт форма на -ing или существительное: верны и «worth visiting», и «worth a visit».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Information&quot; and &quot;advice&quot; are uncountable nouns, so both fit this sentence with &quot;some&quot;. To count them, say &quot;a piece of information&quot; or &quot;a piece of advice&quot;.</source>
        <comment>question 88</comment>
        <translation>«Information» и «advice» — неисчисляемые существительные (хотя по-русски говорят и «советы»), поэтому в этом предложении с «some» подходят оба. Чтобы их посчитать, говорят «a piece of information» или «a piece of advice».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To make a comparative adjective stronger, put &quot;much&quot;, &quot;far&quot; or &quot;a lot&quot; before it: &quot;much / far / a lot easier&quot;. All three are correct.</source>
        <comment>question 89</comment>
        <translation>Чтобы усилить прилагательное в сравнительной степени, поставьте перед ним «much», «far» или «a lot»: «much / far / a lot easier». Верны все три варианта.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Unless&quot; means &quot;if not&quot;: &quot;Unless you leave now&quot; = &quot;If you don&apos;t leave now&quot;.</source>
        <comment>question 90</comment>
        <translation>«Unless» значит «if not» (если не): «Unless you leave now» = «If you don&apos;t leave now».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A collective noun like &quot;family&quot; takes a singular verb when we see the group as one unit, or a plural verb when we think of its members. Both &quot;is&quot; and &quot;are&quot; are correct; the plural is more usual in British English than in American English.</source>
        <comment>question 91</comment>
        <translation>Собирательное существительное, такое как «family», употребляется с глаголом в единственном числе, когда мы видим группу как единое целое, и во множественном, когда думаем о её членах. Верны оба варианта, «is» и «are»; множественное число чаще встречается в британском английском, чем в американском.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Anything but cheap&quot; and &quot;far from cheap&quot; both mean &quot;not at all cheap&quot;, which fits &quot;we paid a fortune&quot;.</source>
        <comment>question 92</comment>
        <translation>«Anything but cheap» и «far from cheap» оба значат «not at all cheap» (совсем не дёшево), что согласуется с «we paid a fortune».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A mixed conditional links an unreal past condition (&quot;had worked&quot;) with a present result (&quot;would have&quot;), because &quot;now&quot; shows the result is in the present.</source>
        <comment>question 93</comment>
        <translation>Условное предложение смешанного типа связывает нереальное условие в прошлом («had worked») с результатом в настоящем («would have»): на настоящее указывает слово «now».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We use &quot;will&quot; (usually stressed) for a present habit that annoys us: &quot;He will leave his dishes in the sink&quot;.</source>
        <comment>question 94</comment>
        <translation>«Will» (обычно под ударением) используется для привычки в настоящем, которая нас раздражает: «He will leave his dishes in the sink.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;is said&quot; we use a to-infinitive, and the perfect infinitive &quot;to have left&quot; when the action came before the time of saying.</source>
        <comment>question 95</comment>
        <translation>После «is said» употребляется инфинитив с частицей to, а перфектный инфинитив «to have left» — когда действие произошло раньше, чем о нём говорят.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;insist that&quot;, formal English uses the subjunctive: the base form (&quot;be&quot;) for every subject. &quot;Should&quot; + infinitive (&quot;should be&quot;) is also correct, especially in British English. So both options are right.</source>
        <comment>question 96</comment>
        <translation>После «insist that» в официальном стиле используется сослагательное наклонение (subjunctive): инфинитив без частицы to («be») при любом подлежащем. «Should» + инфинитив («should be») тоже верно, особенно в британском английском. Поэтому верны оба варианта.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Let alone&quot; and &quot;much less&quot; come after a negative idea (here &quot;hardly&quot;) and add something even less likely: if he can hardly boil an egg, he certainly cannot cook a meal.</source>
        <comment>question 97</comment>
        <translation>«Let alone» и «much less» (не говоря уже о) идут после отрицательной мысли (здесь «hardly») и добавляют что-то ещё менее вероятное: если он с трудом может сварить яйцо, то нормальный обед он точно не приготовит.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Whereby&quot; means &quot;by which&quot; or &quot;under which&quot; and introduces a relative clause on how a system works, so &quot;whereby&quot; and &quot;under which&quot; are both correct.</source>
        <comment>question 98</comment>
        <translation>«Whereby» значит «by which» или «under which» (посредством которого, согласно которому) и вводит определительное придаточное о том, как работает система, поэтому верны и «whereby», и «under which».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pattern is &quot;not so much A as B&quot;: B describes the thing better than A. Her reply was really a request, not a refusal.</source>
        <comment>question 99</comment>
        <translation>Конструкция «not so much A as B» (не столько A, сколько B): B описывает суть точнее, чем A. На самом деле её ответ был просьбой, а не отказом.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;But for&quot; + noun means &quot;if it had not been for&quot; or &quot;without&quot;, and is followed by an unreal result (&quot;we would never have finished&quot;).</source>
        <comment>question 100</comment>
        <translation>«But for» + существительное значит «if it had not been for» или «without» (если бы не, без), и после него идёт нереальный результат («we would never have finished»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;May well&quot; and &quot;might well&quot; mean that something is quite likely: &quot;It may well be a false alarm&quot;.</source>
        <comment>question 101</comment>
        <translation>«May well» и «might well» означают, что что-то вполне вероятно: «It may well be a false alarm.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We use &quot;might have&quot; or &quot;could have&quot; + past participle to criticise someone for not doing something: &quot;You might have told me!&quot; means you should have told me.</source>
        <comment>question 102</comment>
        <translation>«Might have» или «could have» + причастие прошедшего времени используются, чтобы упрекнуть кого-то в том, что он чего-то не сделал: «You might have told me!» (= «Мог бы и сказать!») значит «you should have told me».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In formal English, &quot;Should you need&quot; means &quot;If you need&quot;: we leave out &quot;if&quot; and put &quot;should&quot; before the subject. &quot;If&quot; is also correct.</source>
        <comment>question 103</comment>
        <translation>В официальном стиле «Should you need» значит «If you need»: «if» опускается, а «should» ставится перед подлежащим (инверсия). Вариант с «If» тоже верен.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An absolute clause has its own subject; &quot;There being no further business&quot; means &quot;as there was no further business&quot;.</source>
        <comment>question 104</comment>
        <translation>Независимый (абсолютный) причастный оборот имеет собственное подлежащее; «There being no further business» значит «as there was no further business» (так как других вопросов не было).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a non-defining relative clause we can use a quantifier + &quot;of whom&quot; for people: &quot;most of whom came from Spain&quot;.</source>
        <comment>question 105</comment>
        <translation>В описательном (non-defining) определительном придаточном о людях можно использовать слово со значением количества + «of whom»: «most of whom came from Spain».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Be to&quot; + infinitive (&quot;is to visit&quot;) is used, especially in the news, for official plans and arrangements.</source>
        <comment>question 106</comment>
        <translation>«Be to» + инфинитив («is to visit») используется, особенно в новостях, для официальных планов и договорённостей.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;All the&quot; + comparative means &quot;even more, for this reason&quot; and is often followed by &quot;because&quot;: &quot;all the more remarkable&quot;.</source>
        <comment>question 107</comment>
        <translation>«All the» + сравнительная степень значит «even more, for this reason» (тем более, именно поэтому), и после этого часто идёт «because»: «all the more remarkable».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;However&quot; + adjective or adverb means &quot;it does not matter how&quot;: &quot;However hard he tried&quot; = no matter how hard he tried.</source>
        <comment>question 108</comment>
        <translation>«However» + прилагательное или наречие значит «неважно, насколько» (как бы ни): «However hard he tried» = «no matter how hard he tried».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Much as&quot; + clause means &quot;although&quot; and is used with verbs of liking or feeling: &quot;Much as I admire her work&quot; = although I admire it very much.</source>
        <comment>question 109</comment>
        <translation>«Much as» + придаточное значит «although» (хотя) и употребляется с глаголами, выражающими симпатию или чувства: «Much as I admire her work» = хотя я очень восхищаюсь её работой.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In informal speech we often drop unstressed words at the start of a sentence: &quot;the&quot; or &quot;my&quot; (&quot;Car&apos;s running badly.&quot;), &quot;have you&quot; (&quot;Seen Peter ?&quot;), &quot;you&quot; or &quot;I&quot; (&quot;Can&apos;t come in here, sorry&quot;), &quot;be&quot; (&quot;Careful what you say.&quot;) and &quot;I&apos;ve&quot; (&quot;Lost my glasses.&quot;). So the first five are all normal in speech.</source>
        <comment>question 110</comment>
        <translation>В неформальной речи часто опускают безударные слова в начале предложения: «the» или «my» («Car&apos;s running badly.»), «have you» («Seen Peter ?»), «you» или «I» («Can&apos;t come in here, sorry»), «be» («Careful what you say.») и «I&apos;ve» («Lost my glasses.»). Поэтому первые пять вариантов в устной речи звучат естественно.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So as not to&quot; and &quot;in order not to&quot; + infinitive express a negative purpose, with &quot;not&quot; before &quot;to&quot;: she left early to avoid missing the train.</source>
        <comment>question 111</comment>
        <translation>«So as not to» и «in order not to» + инфинитив выражают отрицательную цель (чтобы не), причём «not» стоит перед «to»: она вышла из дома пораньше, чтобы не опоздать на поезд.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We use &quot;did&quot; + infinitive to stress that something really happened, often to correct someone: &quot;I did tell you&quot; = I really told you.</source>
        <comment>question 112</comment>
        <translation>«Did» + инфинитив без частицы to подчёркивает, что что-то действительно произошло, часто когда мы поправляем собеседника: «I did tell you» = «I really told you» (я же вам говорил).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Such&quot; + &quot;be&quot; + subject at the start of a sentence is a formal way to stress a strong degree: &quot;Such was his anger that...&quot; = his anger was so great that...</source>
        <comment>question 113</comment>
        <translation>«Such» + «be» + подлежащее в начале предложения (инверсия) — книжный способ подчеркнуть высокую степень чего-то: «Such was his anger that...» = «his anger was so great that...» (он был так зол, что...).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A that-clause can be the subject of a sentence: &quot;That he had lied to us was obvious&quot;. Here &quot;that&quot; cannot be left out, although it often can be after verbs like &quot;say&quot; or &quot;think&quot;.</source>
        <comment>question 114</comment>
        <translation>Придаточное с «that» может быть подлежащим предложения (по-русски «То, что...»): «That he had lied to us was obvious.» Здесь «that» нельзя опустить, хотя после глаголов вроде «say» или «think» его часто опускают.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;I won&apos;t have you doing something&quot; means &quot;I will not allow you to do it&quot;: after &quot;won&apos;t have&quot; + object we use the present participle (the -ing form), &quot;talking&quot;.</source>
        <comment>question 115</comment>
        <translation>«I won&apos;t have you doing something» значит «I will not allow you to do it» (я не позволю тебе так делать): после «won&apos;t have» + дополнение используется причастие настоящего времени (форма на -ing) — «talking».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;With a view to&quot; and &quot;with the aim of&quot; are followed by a gerund (&quot;renting&quot;), because &quot;to&quot; in &quot;with a view to&quot; is a preposition, as &quot;of&quot; is in &quot;with the aim of&quot;.</source>
        <comment>question 116</comment>
        <translation>После «with a view to» и «with the aim of» идёт герундий («renting»), потому что «to» в «with a view to» — предлог, так же как «of» в «with the aim of».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;No sooner&quot; at the start of a sentence needs inversion, here &quot;had&quot; + subject + past participle for the earlier action, and is followed by &quot;than&quot;: &quot;No sooner had we arrived than it started to rain.&quot;</source>
        <comment>question 117</comment>
        <translation>«No sooner» в начале предложения требует инверсии, здесь это «had» + подлежащее + причастие прошедшего времени для более раннего действия, а дальше идёт «than» (по-русски «Не успели мы..., как...»): «No sooner had we arrived than it started to rain.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;In that&quot; means &quot;because&quot; or &quot;in the sense that&quot; and explains in what way something is true: the cases are similar because both involve young children.</source>
        <comment>question 118</comment>
        <translation>«In that» значит «because» или «in the sense that» (тем, что; в том смысле, что) и объясняет, в каком отношении что-то верно: эти два случая похожи, потому что в обоих речь идёт о маленьких детях.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;It&apos;s (high) time&quot; + subject we use a past tense with present meaning: &quot;It&apos;s high time you got a real job&quot; = you should get one now.</source>
        <comment>question 119</comment>
        <translation>После «It&apos;s (high) time» + подлежащее используется прошедшее время со значением настоящего: «It&apos;s high time you got a real job» = тебе следует найти работу прямо сейчас.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;It wasn&apos;t until X that Y&quot; is a cleft sentence that stresses when something happened: I only realised when I got home.</source>
        <comment>question 120</comment>
        <translation>«It wasn&apos;t until X that Y» — эмфатическая (cleft) конструкция, которая подчёркивает, когда что-то произошло: я понял это, только когда пришёл домой.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../forms/Unit1.ui"/>
        <source>Choose the correct answer(s). One or more answers may be correct.</source>
        <extracomment>The line over every question, in one line of about 400 pixels.</extracomment>
        <translation>Выберите верный ответ. Верных ответов может быть несколько.</translation>
    </message>
    <message>
        <location/>
        <source>Start</source>
        <extracomment>A button of 75 pixels: it begins the selected level again from its first question.</extracomment>
        <translation>Начать</translation>
    </message>
    <message>
        <location/>
        <source>&lt; Back</source>
        <extracomment>A button of 75 pixels: the question before.</extracomment>
        <translation>&lt; Назад</translation>
    </message>
    <message>
        <location/>
        <location filename="../forms/Unit1.cpp" line="+82"/>
        <source>Next &gt;</source>
        <extracomment>A button of 75 pixels: the next question.</extracomment>
        <translation>Далее &gt;</translation>
    </message>
    <message>
        <location/>
        <source>Exit</source>
        <extracomment>A button of 75 pixels: ends the program.</extracomment>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <location filename="../forms/Unit2.ui"/>
        <source>  Results</source>
        <extracomment>The results window&apos;s title; the two blanks before it are the layout&apos;s.</extracomment>
        <translation>  Результаты</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <extracomment>A button of 75 pixels: closes the results, as Close does.</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <location/>
        <source>Print</source>
        <extracomment>A button of 75 pixels: prints the list of mistakes.</extracomment>
        <translation>Печать</translation>
    </message>
    <message>
        <location/>
        <source>Save</source>
        <extracomment>A button of 75 pixels: saves the list of mistakes as a text file.</extracomment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location/>
        <source>Close</source>
        <extracomment>A button of 75 pixels: closes the results.</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location/>
        <source>Review mistakes</source>
        <extracomment>A button of 120 pixels: opens the review of the level&apos;s mistakes.
----------
The name a screen reader says for the button Review mistakes.</extracomment>
        <translation>Разбор ошибок</translation>
    </message>
    <message>
        <location/>
        <source>Shows every wrong answer of this level with the reason why</source>
        <translation>Показывает все неверные ответы этого уровня и объясняет, в чём ошибка</translation>
    </message>
    <message>
        <location/>
        <location filename="../forms/Unit2.cpp" line="+83"/>
        <source>Status</source>
        <extracomment>The name of the line that tells what became of the last Print or Save, while it is empty.</extracomment>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>GrammarLevel</name>
    <message numerus="yes">
        <location filename="../report/GrammarLevel.cpp" line="+44"/>
        <source>%1: %n of %2 right, not reached</source>
        <comment>level name, questions</comment>
        <translation>
            <numerusform>Уровень «%1»: верно %n из %2, не пройден</numerusform>
            <numerusform>Уровень «%1»: верно %n из %2, не пройден</numerusform>
            <numerusform>Уровень «%1»: верно %n из %2, не пройден</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1: %n of %2 right, only just reached</source>
        <comment>level name, questions</comment>
        <translation>
            <numerusform>Уровень «%1»: верно %n из %2, пройден с минимальным запасом</numerusform>
            <numerusform>Уровень «%1»: верно %n из %2, пройден с минимальным запасом</numerusform>
            <numerusform>Уровень «%1»: верно %n из %2, пройден с минимальным запасом</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1: %n of %2 right, reached</source>
        <comment>level name, questions</comment>
        <translation>
            <numerusform>Уровень «%1»: верно %n из %2, пройден</numerusform>
            <numerusform>Уровень «%1»: верно %n из %2, пройден</numerusform>
            <numerusform>Уровень «%1»: верно %n из %2, пройден</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A band, because the %1 and the %2 were only just reached.</source>
        <translation>Это диапазон, потому что уровни «%1» и «%2» пройдены с минимальным запасом.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A band, because the %1, the %2 and the %3 were only just reached.</source>
        <translation>Это диапазон, потому что уровни «%1», «%2» и «%3» пройдены с минимальным запасом.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A band, because the %1, the %2, the %3 and the %4 were only just reached.</source>
        <translation>Это диапазон, потому что уровни «%1», «%2», «%3» и «%4» пройдены с минимальным запасом.</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>No grammar level yet</source>
        <translation>Уровень грамматики пока не определён</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No grammar level yet.</source>
        <translation>Уровень грамматики пока не определён.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>To show A1, at least %1 of the %2 questions of the %3 need to be right; you got %n.</source>
        <comment>right answers needed, questions, level name</comment>
        <translation>
            <numerusform>Для A1 нужно верно ответить хотя бы на %1 из %2 вопросов уровня «%3»; у вас верно %n.</numerusform>
            <numerusform>Для A1 нужно верно ответить хотя бы на %1 из %2 вопросов уровня «%3»; у вас верно %n.</numerusform>
            <numerusform>Для A1 нужно верно ответить хотя бы на %1 из %2 вопросов уровня «%3»; у вас верно %n.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The levels count from the %1 up, and it has not been scored yet.</source>
        <translation>Уровни засчитываются снизу вверх, начиная с уровня «%1», а его результата пока нет.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Indicative grammar level: %1–%2</source>
        <comment>a band of two CEFR levels</comment>
        <translation>Ориентировочный уровень грамматики: %1–%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Indicative grammar level: between %1 and %2.</source>
        <translation>Ориентировочный уровень грамматики: между %1 и %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A band, because the scores disagree: the %1 was not reached, but a level above it was.</source>
        <translation>Это диапазон, потому что результаты расходятся: уровень «%1» не пройден, а уровень выше пройден.</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>A band, because the %1 was only just reached.</source>
        <translation>Это диапазон, потому что уровень «%1» пройден с минимальным запасом.</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Indicative grammar level: %1</source>
        <comment>a CEFR level</comment>
        <translation>Ориентировочный уровень грамматики: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indicative grammar level: %1.</source>
        <translation>Ориентировочный уровень грамматики: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next, take the %1.</source>
        <translation>Дальше пройдите уровень «%1».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Take the %1 first: a level counts only once every level below it is reached.</source>
        <translation>Сначала пройдите уровень «%1»: уровень засчитывается, только когда пройдены все уровни ниже него.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take the %1 first.</source>
        <translation>Сначала пройдите уровень «%1».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Work on the mistakes of the %1 before going higher: the levels above it count only once it is reached.</source>
        <translation>Прежде чем браться за следующие уровни, поработайте над ошибками уровня «%1»: следующие уровни засчитываются, только когда пройден этот.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 was not reached.</source>
        <translation>Уровень «%1» не пройден.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every level is reached: this test has no higher level to take.</source>
        <translation>Все уровни пройдены: более высокого уровня в этом тесте нет.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>This is an indicative level of grammar only, from the %n questions you answered. It is not a certificate, and it says nothing about speaking, listening, reading or writing. Taking the same questions again shows what you remember rather than progress.</source>
        <translation>
            <numerusform>Это лишь ориентировочный уровень грамматики по %n вопросу, на который вы ответили. Это не сертификат, и он ничего не говорит о навыках устной речи, аудирования, чтения и письма. Если снова ответить на те же вопросы, результат покажет, что вы запомнили, а не как вы продвинулись.</numerusform>
            <numerusform>Это лишь ориентировочный уровень грамматики по %n вопросам, на которые вы ответили. Это не сертификат, и он ничего не говорит о навыках устной речи, аудирования, чтения и письма. Если снова ответить на те же вопросы, результат покажет, что вы запомнили, а не как вы продвинулись.</numerusform>
            <numerusform>Это лишь ориентировочный уровень грамматики по %n вопросам, на которые вы ответили. Это не сертификат, и он ничего не говорит о навыках устной речи, аудирования, чтения и письма. Если снова ответить на те же вопросы, результат покажет, что вы запомнили, а не как вы продвинулись.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GrammarPoints</name>
    <message>
        <location filename="../bank/GrammarPoints.cpp" line="+18"/>
        <source>a, an, the and any</source>
        <comment>point basic.articles</comment>
        <translation>Артикли a, an, the и слово any</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I, me, my and mine</source>
        <comment>point basic.pronouns</comment>
        <translation>Местоимения: I, me, my, mine</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>am, is, are; there is, there are</source>
        <comment>point basic.be</comment>
        <translation>Глагол to be: am, is, are; there is, there are</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question words: what, how much, how many</source>
        <comment>point basic.question-words</comment>
        <translation>Вопросительные слова: what, how much, how many</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Present simple: -s, do, does</source>
        <comment>point basic.present-simple</comment>
        <translation>Present Simple: -s, do, does</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at, on, in: time and place</source>
        <comment>point basic.prepositions</comment>
        <translation>Предлоги at, on, in: время и место</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Present continuous: now and plans</source>
        <comment>point basic.present-continuous</comment>
        <translation>Present Continuous: сейчас и планы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verb forms: do, to do, doing</source>
        <comment>point basic.verb-forms</comment>
        <translation>Формы глагола: do, to do, doing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plurals: -s, these, those</source>
        <comment>point basic.plurals</comment>
        <translation>Множественное число: -s, these, those</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Past simple: was, were, went</source>
        <comment>point basic.past</comment>
        <translation>Past Simple: was, were, went</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comparing: -er and the -est</source>
        <comment>point basic.comparing</comment>
        <translation>Степени сравнения: -er и the -est</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>can, must and have to</source>
        <comment>point basic.modals</comment>
        <translation>Глаголы can, must и have to</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neither, a few and a little</source>
        <comment>point preint.quantifiers</comment>
        <translation>Neither, a few и a little</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepositions and phrasal verbs</source>
        <comment>point preint.prepositions</comment>
        <translation>Предлоги и фразовые глаголы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Past tenses and used to</source>
        <comment>point preint.past-tenses</comment>
        <translation>Прошедшие времена и used to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Present perfect</source>
        <comment>point preint.present-perfect</comment>
        <translation>Present Perfect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will and conditionals</source>
        <comment>point preint.will-conditionals</comment>
        <translation>Will и условные предложения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Might, must and have to</source>
        <comment>point preint.modals</comment>
        <translation>Might, must и have to</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Nouns, quantity words and verb agreement</source>
        <comment>point inter.nouns-quantity</comment>
        <translation>Существительные, слова, обозначающие количество, и согласование с глаголом</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Infinitive forms and -ing after verbs</source>
        <comment>point adv.verb-patterns</comment>
        <translation>Формы инфинитива и форма на -ing после глаголов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subjunctive and it&apos;s time + past</source>
        <comment>point adv.subjunctive</comment>
        <translation>Сослагательное наклонение и it&apos;s time + прошедшее время</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Word order and emphasis</source>
        <comment>point adv.inversion</comment>
        <translation>Порядок слов и эмфатические конструкции</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>The passive: is made, is spoken</source>
        <comment>point preint.passive</comment>
        <translation>Страдательный залог: is made, is spoken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pronouns: myself, who, which</source>
        <comment>point preint.pronouns</comment>
        <translation>Местоимения: myself, who, which</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verb patterns: start, say, tell</source>
        <comment>point preint.verb-patterns</comment>
        <translation>Конструкции с глаголами: start, say, tell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions and question tags</source>
        <comment>point preint.questions</comment>
        <translation>Вопросы и разделительные вопросы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjectives and adverbs</source>
        <comment>point preint.adjectives-adverbs</comment>
        <translation>Прилагательные и наречия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Although and despite</source>
        <comment>point preint.although-despite</comment>
        <translation>Although и despite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Present perfect and past perfect</source>
        <comment>point inter.perfect-tenses</comment>
        <translation>Present Perfect и Past Perfect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Future forms and time clauses</source>
        <comment>point inter.future</comment>
        <translation>Будущие времена и придаточные времени</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conditionals, wish, unless and in case</source>
        <comment>point inter.conditionals</comment>
        <translation>Условные предложения, wish, unless и in case</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relative clauses: which and whose</source>
        <comment>point inter.relative-clauses</comment>
        <translation>Определительные придаточные: which и whose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reported questions</source>
        <comment>point inter.reported-questions</comment>
        <translation>Косвенные вопросы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Used to, -ing and to-infinitive</source>
        <comment>point inter.verb-patterns</comment>
        <translation>Used to, форма на -ing и инфинитив с частицей to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Past modals: can&apos;t have, needn&apos;t have</source>
        <comment>point inter.past-modals</comment>
        <translation>Модальные глаголы о прошлом: can&apos;t have, needn&apos;t have</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Comparatives: the more, much better</source>
        <comment>point inter.comparatives</comment>
        <translation>Сравнительная степень: the more ..., much better</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phrasal verbs and verb + preposition</source>
        <comment>point inter.verbs-prepositions</comment>
        <translation>Фразовые глаголы и глаголы с предлогами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Have something done</source>
        <comment>point inter.have-done</comment>
        <translation>Конструкция have something done</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question tags, so and neither</source>
        <comment>point inter.tags-so-neither</comment>
        <translation>Разделительные вопросы, so и neither</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group nouns: is or are</source>
        <comment>point adv.group-nouns</comment>
        <translation>Собирательные существительные: is или are</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed phrases: let alone, all the more</source>
        <comment>point adv.fixed-phrases</comment>
        <translation>Устойчивые выражения: let alone, all the more</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed and formal conditionals</source>
        <comment>point adv.conditionals</comment>
        <translation>Условные предложения: смешанный тип и официальный стиль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modal verbs and be to</source>
        <comment>point adv.modals</comment>
        <translation>Модальные глаголы и be to</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Relative and participle clauses</source>
        <comment>point adv.relative</comment>
        <translation>Определительные придаточные и причастные обороты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linking: however, much as, in that</source>
        <comment>point adv.linking</comment>
        <translation>Связующие слова: however, much as, in that</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaving out words in speech</source>
        <comment>point adv.spoken</comment>
        <translation>Пропуск слов в разговорной речи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purpose: so as not to, with a view to</source>
        <comment>point adv.purpose</comment>
        <translation>Выражение цели: so as not to, with a view to</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../desktop/Language.cpp" line="+25"/>
        <source>English</source>
        <translation>английский</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Russian</source>
        <translation>русский</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ukrainian</source>
        <translation>украинский</translation>
    </message>
</context>
<context>
    <name>OptionNotes</name>
    <message>
        <location filename="../bank/OptionNotes.cpp" line="+18"/>
        <source>&quot;University&quot; starts with a &quot;y&quot; sound, as in &quot;you&quot;, so it takes &quot;a&quot;, not &quot;an&quot;.</source>
        <comment>question 1: an</comment>
        <translation>«University» начинается со звука «y», как в «you», поэтому нужен «a», а не «an».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;The&quot; is for a person we already know about, not for saying what someone&apos;s job is.</source>
        <comment>question 1: the</comment>
        <translation>Артикль «the» нужен, когда речь идёт об уже известном человеке, а не когда называют чью-то профессию.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;One&quot; is for counting: one teacher, two teachers.</source>
        <comment>question 1: one</comment>
        <translation>«One» используется для счёта: one teacher, two teachers.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;The small animals&quot; means some animals we know about, not all small animals.</source>
        <comment>question 2: the</comment>
        <translation>«The small animals» — это какие-то известные нам животные, а не все маленькие животные.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Is&quot; goes with he, she and it. &quot;My parents&quot; means &quot;they&quot;.</source>
        <comment>question 3: is</comment>
        <translation>«Is» употребляется с he, she и it. А «my parents» — это «they».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Am&quot; goes only with &quot;I&quot;: &quot;I am at home.&quot;</source>
        <comment>question 3: am</comment>
        <translation>«Am» употребляется только с «I»: «I am at home.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;He&apos;s&quot; means &quot;he is&quot;: &quot;this is he is sister&quot; makes no sense.</source>
        <comment>question 4: he&apos;s</comment>
        <translation>«He&apos;s» — это «he is»: «this is he is sister» не имеет смысла.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Him&quot; does not go before a noun like &quot;sister&quot;: for Tom&apos;s sister, we say &quot;his sister&quot;.</source>
        <comment>question 4: him</comment>
        <translation>«Him» не ставится перед существительным, таким как «sister»: о сестре Тома говорят «his sister».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;There is&quot; is for one thing (&quot;There is a bank&quot;), but &quot;two banks&quot; is plural.</source>
        <comment>question 5: is</comment>
        <translation>«There is» — для одного предмета («There is a bank»), а «two banks» — множественное число.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To say that something is in a place, we say &quot;there are&quot;, not &quot;there have&quot;.</source>
        <comment>question 5: have</comment>
        <translation>Чтобы сказать, что что-то где-то находится, говорят «there are», а не «there have».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Which&quot; is for choosing from a few things we know: which bag, the red or the blue.</source>
        <comment>question 6: Which</comment>
        <translation>«Which» — для выбора из нескольких известных вариантов: which bag, the red or the blue.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;How&quot; asks about the way (&quot;How do you spell it?&quot;); it does not ask for a number like this.</source>
        <comment>question 6: How</comment>
        <translation>«How» спрашивает о способе («How do you spell it?»); так не спрашивают номер телефона.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Work&quot; is for I, you, we and they, but &quot;my brother&quot; is &quot;he&quot;.</source>
        <comment>question 7: work</comment>
        <translation>«Work» — для I, you, we и they, а «my brother» — это «he».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Working&quot; needs &quot;is&quot; before it: &quot;My brother is working.&quot;</source>
        <comment>question 7: working</comment>
        <translation>Перед «working» нужно «is»: «My brother is working.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Doesn&apos;t&quot; is only for he, she and it, not for &quot;we&quot;.</source>
        <comment>question 8: doesn&apos;t</comment>
        <translation>«Doesn&apos;t» — только для he, she и it, а не для «we».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Aren&apos;t&quot; is a form of &quot;be&quot;; it does not make &quot;like&quot; negative.</source>
        <comment>question 8: aren&apos;t</comment>
        <translation>«Aren&apos;t» — форма глагола «be»; она не образует отрицание с «like».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;on&quot; with days and dates: &quot;on Monday&quot;, &quot;on 5 May&quot;.</source>
        <comment>question 9: on</comment>
        <translation>«On» используется с днями и датами: «on Monday», «on 5 May».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;in&quot; with months, years and parts of the day: &quot;in July&quot;, &quot;in the morning&quot;.</source>
        <comment>question 9: in</comment>
        <translation>«In» используется с месяцами, годами и частями суток: «in July», «in the morning».</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>After &quot;every&quot; the noun has no -s: &quot;every small animal&quot;, not &quot;every small animals&quot;.</source>
        <comment>question 2: every</comment>
        <translation>После «every» существительное стоит в единственном числе, без -s: «every small animal», а не «every small animals».</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;At&quot; is for a point or a building (&quot;at the station&quot;); for a city, we use &quot;in&quot;.</source>
        <comment>question 10: at</comment>
        <translation>«At» — для точки или отдельного здания («at the station»); с городом говорят «in».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;On&quot; is for a table, a wall or a floor (&quot;on the wall&quot;); for a city, we use &quot;in&quot;.</source>
        <comment>question 10: on</comment>
        <translation>«On» — о том, что находится на поверхности: на столе, на стене («on the wall»); с городом говорят «in».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Are&quot; goes with you, we and they, but &quot;the baby&quot; is one (= it).</source>
        <comment>question 11: are sleeping</comment>
        <translation>«Are» употребляется с you, we и they, а «the baby» — один ребёнок (= it).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Sleeps&quot; is for what happens often (&quot;He sleeps a lot&quot;), not for what is happening now.</source>
        <comment>question 11: sleeps</comment>
        <translation>«Sleeps» — для того, что бывает часто («He sleeps a lot»), а не для того, что происходит сейчас.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Sleeping&quot; needs &quot;is&quot; before it.</source>
        <comment>question 11: sleeping</comment>
        <translation>Перед «sleeping» нужно «is».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When we tell someone to do something, we don&apos;t start with the -ing form.</source>
        <comment>question 12: Opening</comment>
        <translation>Когда просят или велят что-то сделать, не начинают с формы на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To tell someone to do something, start with the verb, without &quot;to&quot;: &quot;Sit down, please.&quot;</source>
        <comment>question 12: To open</comment>
        <translation>Просьба или указание начинается с инфинитива без частицы to: «Sit down, please.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Lady&quot; follows the same rule as &quot;baby&quot;: ladies, babies.</source>
        <comment>question 13: ladys</comment>
        <translation>Множественное число от «lady» образуется по тому же правилу, что и от «baby»: ladies, babies.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Minute&quot; keeps its &quot;e&quot; and just adds -s: minute, minutes.</source>
        <comment>question 13: minuts</comment>
        <translation>«Minute» сохраняет букву «e» и просто получает -s: minute, minutes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nouns ending in -ch add -es: sandwich, sandwiches; watch, watches.</source>
        <comment>question 13: sandwichs</comment>
        <translation>Существительные на -ch получают окончание -es: sandwich, sandwiches; watch, watches.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;They&quot; comes before a verb (&quot;They are nice&quot;); after &quot;know&quot;, use &quot;them&quot;.</source>
        <comment>question 14: they</comment>
        <translation>«They» ставится перед глаголом («They are nice»); после «know» используйте «them».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Their&quot; needs a noun after it: &quot;their names&quot;.</source>
        <comment>question 14: their</comment>
        <translation>После «their» нужно существительное: «their names».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We can&apos;t count milk, so we don&apos;t say &quot;a milk&quot;.</source>
        <comment>question 15: a</comment>
        <translation>Молоко нельзя посчитать, поэтому «a milk» не говорят.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Many&quot; is for things we can count (&quot;many eggs&quot;), but we can&apos;t count milk.</source>
        <comment>question 15: many</comment>
        <translation>«Many» — для того, что можно посчитать («many eggs»), а молоко посчитать нельзя.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Am&quot; is the present, but &quot;last night&quot; is in the past.</source>
        <comment>question 16: am</comment>
        <translation>«Am» — настоящее время, а «last night» — это прошлое.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Were&quot; goes with you, we and they; &quot;I&quot; takes &quot;was&quot;.</source>
        <comment>question 16: were</comment>
        <translation>«Were» употребляется с you, we и they; с «I» нужно «was».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Write&quot; does not take -ed: its past is &quot;wrote&quot;.</source>
        <comment>question 17: writed</comment>
        <translation>К «write» не добавляют -ed: в прошедшем времени — «wrote».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Have written&quot; does not go with &quot;yesterday&quot;; for a finished time we say &quot;wrote&quot;.</source>
        <comment>question 17: have written</comment>
        <translation>«Have written» не употребляется с «yesterday»: о законченном времени в прошлом говорят «wrote».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Write&quot; is the present, but &quot;yesterday&quot; is in the past.</source>
        <comment>question 17: write</comment>
        <translation>«Write» — настоящее время, а «yesterday» — это прошлое.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Written&quot; cannot be the verb alone; it needs a helping verb such as &quot;have&quot;.</source>
        <comment>question 17: written</comment>
        <translation>«Written» не может быть глаголом-сказуемым само по себе: ему нужен вспомогательный глагол, например «have».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;More&quot; is for long adjectives (&quot;more expensive&quot;), not for short ones like &quot;small&quot;.</source>
        <comment>question 18: more small</comment>
        <translation>«More» — для длинных прилагательных («more expensive»), а не для коротких, таких как «small».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never use &quot;more&quot; and -er together.</source>
        <comment>question 18: more smaller</comment>
        <translation>Никогда не используйте «more» и -er вместе.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Smallest&quot; goes with &quot;the&quot; (&quot;the smallest room&quot;), not with &quot;than&quot;.</source>
        <comment>question 18: smallest</comment>
        <translation>«Smallest» употребляется с «the» («the smallest room»), а не с «than».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We don&apos;t add -est to &quot;good&quot;: we say good, better, best.</source>
        <comment>question 19: the goodest</comment>
        <translation>К «good» не добавляют -est: good, better, best.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Best&quot; needs &quot;the&quot; here; without &quot;the&quot;, it needs a word like &quot;my&quot;: &quot;my best friend&quot;.</source>
        <comment>question 19: best</comment>
        <translation>Здесь перед «best» нужно «the»; без «the» перед ним должно стоять слово вроде «my»: «my best friend».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Most&quot; is for long adjectives (&quot;the most expensive&quot;), not for &quot;good&quot;.</source>
        <comment>question 19: the most good</comment>
        <translation>«Most» — для длинных прилагательных («the most expensive»), а не для «good».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong word order: &quot;always&quot; goes before the verb, not after it.</source>
        <comment>question 20: drinks always</comment>
        <translation>Неправильный порядок слов: «always» ставится перед глаголом, а не после него.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;My father&quot; is &quot;he&quot;, so the verb needs -s.</source>
        <comment>question 20: always drink</comment>
        <translation>«My father» — это «he», поэтому глаголу нужно окончание -s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;How much&quot; is for things we cannot count (&quot;How much milk?&quot;); brothers can be counted.</source>
        <comment>question 21: much</comment>
        <translation>«How much» — о том, что нельзя посчитать («How much milk?»), а братьев посчитать можно.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We never use &quot;lot&quot; after &quot;how&quot;.</source>
        <comment>question 21: lot</comment>
        <translation>После «how» слово «lot» никогда не используется.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We don&apos;t say &quot;is liking&quot;, and for &quot;I believe&quot; we say &quot;I think&quot;, not &quot;I&apos;m thinking&quot;.</source>
        <comment>question 22: am thinking, is liking</comment>
        <translation>Не говорят «is liking», а в значении «I believe» («я считаю») говорят «I think», а не «I&apos;m thinking».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We say &quot;she likes&quot;, not &quot;she is liking&quot;: &quot;like&quot; does not take &quot;is&quot; + -ing.</source>
        <comment>question 22: think, is liking</comment>
        <translation>Говорят «she likes», а не «she is liking»: «like» не употребляется в форме «is» + -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;I&apos;m thinking&quot; means the thinking is going on now; for &quot;I believe&quot;, we say &quot;I think&quot;.</source>
        <comment>question 22: am thinking, likes</comment>
        <translation>«I&apos;m thinking» значит «я сейчас обдумываю»; в значении «I believe» («я считаю») говорят «I think».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Do&quot; is for I, you, we and they, and after &quot;do&quot; the verb has no -s.</source>
        <comment>question 23: Do, lives</comment>
        <translation>«Do» — для I, you, we и they, и после «do» глагол идёт без -s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The -s is already on &quot;does&quot;, so the verb has no -s.</source>
        <comment>question 23: Does, lives</comment>
        <translation>Окончание -s уже есть в «does», поэтому глагол идёт без -s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is&quot; does not make questions with other verbs like &quot;live&quot;.</source>
        <comment>question 23: Is,live</comment>
        <translation>С помощью «is» нельзя задать вопрос с другими глаголами, такими как «live».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Have&quot; for owning things does not take &quot;is&quot; + -ing.</source>
        <comment>question 24: is having</comment>
        <translation>«Have» в значении «владеть, иметь» не употребляется в форме «is» + -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Have got&quot; is for I, you, we and they, but &quot;my cousin&quot; is he or she.</source>
        <comment>question 24: have got</comment>
        <translation>«Have got» — для I, you, we и they, а «my cousin» — это he или she.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Your&quot; needs a noun after it: &quot;This is your pen.&quot;</source>
        <comment>question 25: your</comment>
        <translation>После «your» нужно существительное: «This is your pen.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;You&quot; does not show who owns something.</source>
        <comment>question 25: you</comment>
        <translation>«You» не показывает, кому что-то принадлежит.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Can&quot; never takes &quot;don&apos;t&quot;.</source>
        <comment>question 26: don&apos;t can</comment>
        <translation>С «can» никогда не используют «don&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Not&quot; goes after &quot;can&quot;, not before it: &quot;cannot&quot;.</source>
        <comment>question 26: not can</comment>
        <translation>«Not» ставится после «can», а не перед ним: «cannot».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;must&quot;, use the verb without &quot;to&quot;: &quot;must wear&quot;.</source>
        <comment>question 27: must to</comment>
        <translation>После «must» глагол идёт без «to»: «must wear».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Has to&quot; is only for he, she and it, not for &quot;you&quot;.</source>
        <comment>question 27: has to</comment>
        <translation>«Has to» — только для he, she и it, а не для «you».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;This&quot; is for one thing, but &quot;shoes&quot; is plural.</source>
        <comment>question 28: This</comment>
        <translation>«This» — для одного предмета, а «shoes» — множественное число.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;That&quot; is for one thing, but &quot;shoes&quot; is plural.</source>
        <comment>question 28: That</comment>
        <translation>«That» — для одного предмета, а «shoes» — множественное число.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a question, &quot;are&quot; comes before &quot;you&quot;.</source>
        <comment>question 29: you are doing</comment>
        <translation>В вопросе «are» ставится перед «you».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;What do you do?&quot; asks about someone&apos;s job, not about this evening.</source>
        <comment>question 29: do you do</comment>
        <translation>«What do you do?» — это вопрос о работе человека, а не о сегодняшнем вечере.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;I like swim&quot; is not English: we say &quot;to swim&quot; or &quot;swimming&quot;.</source>
        <comment>question 30: swim</comment>
        <translation>«I like swim» по-английски не говорят: нужно «to swim» или «swimming».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;like&quot;, the verb never takes -s.</source>
        <comment>question 30: swims</comment>
        <translation>После «like» глагол никогда не получает -s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Swam&quot; is the past; it does not follow &quot;like&quot;.</source>
        <comment>question 30: swam</comment>
        <translation>«Swam» — прошедшее время; после «like» такая форма не ставится.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Both of them&quot; takes &quot;are&quot;, not &quot;is&quot;.</source>
        <comment>question 31: both</comment>
        <translation>С «both of them» нужно «are», а не «is».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;No&quot; cannot go before &quot;of&quot;: we say &quot;none of them&quot;.</source>
        <comment>question 31: no</comment>
        <translation>«No» не ставится перед «of»: говорят «none of them».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Any of them is married&quot; does not mean &quot;not one of the two&quot;.</source>
        <comment>question 31: any</comment>
        <translation>«Any of them is married» не значит «ни один из двух».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We say &quot;good at&quot; something, but not &quot;interested at&quot;.</source>
        <comment>question 32: at</comment>
        <translation>Говорят «good at», но не «interested at».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Interested&quot; is never followed by &quot;for&quot;.</source>
        <comment>question 32: for</comment>
        <translation>После «interested» никогда не ставится «for».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We say &quot;keen on&quot; something, but not &quot;interested on&quot;.</source>
        <comment>question 32: on</comment>
        <translation>Говорят «keen on», но не «interested on».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Am watching&quot; is the present, but the story is in the past (&quot;knocked&quot;).</source>
        <comment>question 33: am watching, knocked</comment>
        <translation>«Am watching» — настоящее время, а рассказ идёт о прошлом («knocked»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Knocks&quot; is the present, but the story is in the past (&quot;was watching&quot;).</source>
        <comment>question 33: was watching, knocks</comment>
        <translation>«Knocks» — настоящее время, а рассказ идёт о прошлом («was watching»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Watching&quot; needs &quot;was&quot; before it.</source>
        <comment>question 33: watching, knocked</comment>
        <translation>Перед «watching» нужно «was».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Still&quot; is for something that goes on; it does not end a question like this.</source>
        <comment>question 34: still</comment>
        <translation>«Still» — о том, что продолжается; им не заканчивают такой вопрос.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Ago&quot; needs a time before it and the past simple: &quot;I saw it two days ago.&quot;</source>
        <comment>question 34: ago</comment>
        <translation>Перед «ago» нужно указать время, и с ним используют Past Simple: «I saw it two days ago.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Just&quot; goes before the past participle: &quot;I&apos;ve just seen it.&quot;</source>
        <comment>question 34: just</comment>
        <translation>«Just» ставится перед причастием прошедшего времени: «I&apos;ve just seen it.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Am&quot; cannot go before &quot;carry&quot; alone; for an offer made now, we say &quot;I&apos;ll carry it&quot;.</source>
        <comment>question 35: am</comment>
        <translation>«Am» не ставится перед инфинитивом без частицы to («carry»); предлагая помощь прямо сейчас, говорят «I&apos;ll carry it.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Going to&quot; needs &quot;am&quot; (&quot;I&apos;m going to&quot;), and it is for plans made before.</source>
        <comment>question 35: going to</comment>
        <translation>Перед «going to» нужно «am» («I&apos;m going to»), и так говорят о заранее намеченных планах.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Am carrying&quot; is for plans or actions in progress, not for an offer made now.</source>
        <comment>question 35: am carrying</comment>
        <translation>«Am carrying» — для планов или действий, которые уже идут, а не для предложения помощи, сделанного прямо сейчас.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;if&quot;, do not use &quot;will&quot; for the future.</source>
        <comment>question 36: will rain</comment>
        <translation>После «if» не используйте «will» для будущего, хотя по-русски здесь будущее время.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Rained&quot; is the past, but this is about tomorrow.</source>
        <comment>question 36: rained</comment>
        <translation>«Rained» — прошедшее время, а речь идёт о завтрашнем дне.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;It&quot; needs the -s form of the verb.</source>
        <comment>question 36: rain</comment>
        <translation>С «it» нужна форма глагола на -s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With &quot;would&quot; in the other part, the &quot;if&quot; part needs a past form.</source>
        <comment>question 37: am, would take</comment>
        <translation>Если в другой части стоит «would», то в части с «if» нужна форма прошедшего времени.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;If I were&quot; is not real, so the other part needs &quot;would&quot;, not &quot;will&quot;.</source>
        <comment>question 37: were, will take</comment>
        <translation>«If I were» — нереальная ситуация, поэтому в другой части нужно «would», а не «will».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We don&apos;t use &quot;would&quot; after &quot;if&quot; here.</source>
        <comment>question 37: would be, would take</comment>
        <translation>Здесь после «if» не используют «would», хотя по-русски «бы» стоит в обеих частях.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;English speaks&quot; would mean that English itself speaks.</source>
        <comment>question 38: speaks</comment>
        <translation>«English speaks» означало бы, что английский язык сам говорит.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is speaking&quot; would mean that English itself is speaking.</source>
        <comment>question 38: is speaking</comment>
        <translation>«Is speaking» означало бы, что английский язык сам сейчас говорит.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Spoken&quot; needs &quot;is&quot; before it.</source>
        <comment>question 38: spoken</comment>
        <translation>Перед «spoken» нужно «is».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;I cut me&quot; is wrong: &quot;I&quot; and the object are the same person.</source>
        <comment>question 39: me</comment>
        <translation>«I cut me» — неверно: «I» и дополнение — это один и тот же человек.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;My&quot; needs a noun after it: &quot;I cut my finger.&quot;</source>
        <comment>question 39: my</comment>
        <translation>После «my» нужно существительное: «I cut my finger.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Herself&quot; is for a woman or girl (&quot;she&quot;), not for &quot;I&quot;.</source>
        <comment>question 39: herself</comment>
        <translation>«Herself» — для женщины или девочки («she»), а не для «I».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Which&quot; is for things and animals, not for people like &quot;the woman&quot;.</source>
        <comment>question 40: which</comment>
        <translation>«Which» — для предметов и животных, а не для людей, таких как «the woman», хотя по-русски в обоих случаях «который».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;What&quot; cannot follow a noun to start a relative clause.</source>
        <comment>question 40: what</comment>
        <translation>«What» не может стоять после существительного и начинать определительное придаточное.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Started rain&quot; is not English: the second verb needs &quot;to&quot; or -ing.</source>
        <comment>question 41: rain</comment>
        <translation>«Started rain» по-английски не говорят: второму глаголу нужно «to» или -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;started&quot;, the second verb is never in the past.</source>
        <comment>question 41: rained</comment>
        <translation>После «started» второй глагол никогда не стоит в прошедшем времени.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;She&apos;s been to the shops&quot; means she went and came back, but she isn&apos;t here.</source>
        <comment>question 42: been</comment>
        <translation>«She&apos;s been to the shops» значит, что она сходила туда и вернулась, а её здесь нет.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;she&apos;s&quot; (= she has), we need the past participle, not &quot;go&quot;.</source>
        <comment>question 42: go</comment>
        <translation>После «she&apos;s» (= she has) нужно причастие прошедшего времени, а не «go».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Went&quot; is the past simple; it cannot follow &quot;she&apos;s&quot; (= she has).</source>
        <comment>question 42: went</comment>
        <translation>«Went» — это Past Simple; после «she&apos;s» (= she has) такая форма не ставится.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The negative of &quot;have to&quot; uses &quot;don&apos;t&quot;, not &quot;haven&apos;t&quot;.</source>
        <comment>question 43: haven&apos;t to</comment>
        <translation>Отрицание от «have to» строится с «don&apos;t», а не с «haven&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Mustn&apos;t&quot; means &quot;it is not allowed&quot;, but here paying is only not necessary.</source>
        <comment>question 43: mustn&apos;t</comment>
        <translation>«Mustn&apos;t» значит «нельзя», а здесь платить просто не обязательно.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Must&quot; is never used with &quot;don&apos;t&quot;.</source>
        <comment>question 43: don&apos;t must</comment>
        <translation>«Must» никогда не используется с «don&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From a time in the past up to now, we use &quot;have lived&quot;, not &quot;am living&quot;.</source>
        <comment>question 44: I am living here since 2018.</comment>
        <translation>О периоде от момента в прошлом до настоящего времени говорят «have lived», а не «am living», хотя по-русски — «живу».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;I live&quot; is the present, but five years up to now needs the present perfect.</source>
        <comment>question 44: I live here for five years.</comment>
        <translation>«I live» — настоящее время, а для периода в пять лет, который длится до сих пор, нужен Present Perfect.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Since&quot; goes with a point in time (&quot;since 2018&quot;); a period takes &quot;for&quot;.</source>
        <comment>question 44: I have lived here since five years.</comment>
        <translation>«Since» употребляется с моментом времени («since 2018»), а с периодом нужно «for».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Use to&quot; is only correct after &quot;did&quot; or &quot;didn&apos;t&quot;: &quot;I didn&apos;t use to play.&quot;</source>
        <comment>question 45: use to</comment>
        <translation>«Use to» правильно только после «did» или «didn&apos;t»: «I didn&apos;t use to play.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;I was used to it&quot; means it was normal for me, not strange; it needs a noun or -ing.</source>
        <comment>question 45: was used to</comment>
        <translation>«I was used to it» значит «это было для меня привычно, не странно»; после него нужно существительное или форма на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Am&quot; is the present, but this is about when you were a child.</source>
        <comment>question 45: am used to</comment>
        <translation>«Am» — настоящее время, а речь о том времени, когда вы были ребёнком.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Too&quot; comes before the adjective: &quot;too young to drive&quot;.</source>
        <comment>question 46: too</comment>
        <translation>«Too» ставится перед прилагательным: «too young to drive».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Very&quot; does not make a pattern with &quot;to&quot; + verb.</source>
        <comment>question 46: very</comment>
        <translation>«Very» не образует конструкцию с «to» + глагол.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So&quot; goes before the adjective, and it is followed by &quot;that&quot;, not &quot;to&quot;.</source>
        <comment>question 46: so</comment>
        <translation>«So» ставится перед прилагательным, и после него идёт «that», а не «to».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Don&apos;t you&quot; is negative, but a negative sentence takes a positive tag.</source>
        <comment>question 47: don&apos;t you</comment>
        <translation>«Don&apos;t you» — отрицание, а после отрицательного предложения разделительный вопрос (question tag) должен быть утвердительным.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sentence uses &quot;do&quot; (&quot;don&apos;t eat&quot;), not &quot;be&quot;, so the tag cannot use &quot;are&quot;.</source>
        <comment>question 47: are you</comment>
        <translation>В предложении есть «do» («don&apos;t eat»), а не «be», поэтому в разделительном вопросе (question tag) не может быть «are».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tag must use &quot;do&quot;, not &quot;be&quot;, and it must be positive after &quot;don&apos;t&quot;.</source>
        <comment>question 47: aren&apos;t you</comment>
        <translation>В разделительном вопросе (question tag) нужно «do», а не «be», и после «don&apos;t» он должен быть утвердительным.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Than&quot; goes with forms like &quot;taller&quot;: &quot;taller than me&quot;.</source>
        <comment>question 48: than</comment>
        <translation>«Than» употребляется с формами вроде «taller»: «taller than me».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;As tall like me&quot; is wrong: &quot;like&quot; does not follow &quot;as&quot; + adjective.</source>
        <comment>question 48: like</comment>
        <translation>«As tall like me» — неверно: «like» не ставится после «as» + прилагательное.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;as tall&quot;, the second word is never &quot;so&quot;.</source>
        <comment>question 48: so</comment>
        <translation>После «as tall» вторым словом никогда не бывает «so».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Say&quot; is not followed by the person: &quot;He said that...&quot; or &quot;He said to me...&quot;.</source>
        <comment>question 49: said</comment>
        <translation>После «say» не ставят человека: «He said that...» или «He said to me...», хотя по-русски — «сказал мне».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Speak&quot; is not followed by &quot;me that&quot;: &quot;He spoke to me about it.&quot;</source>
        <comment>question 49: spoke</comment>
        <translation>После «speak» не ставят «me that»: «He spoke to me about it.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Ask&quot; is for questions and requests, not for giving information.</source>
        <comment>question 49: asked</comment>
        <translation>«Ask» — для вопросов и просьб, а не для того, чтобы сообщить информацию.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Despite&quot; needs a noun (&quot;Despite the rain&quot;), not &quot;it was raining&quot;.</source>
        <comment>question 50: Despite</comment>
        <translation>После «despite» нужно существительное («Despite the rain»), а не «it was raining».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;But&quot; joins two parts in the middle; it cannot start the first part like this.</source>
        <comment>question 50: But</comment>
        <translation>«But» соединяет две части посередине; с него нельзя так начать первую часть.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;However&quot; starts a new sentence after a full stop: &quot;It was raining. However, ...&quot;</source>
        <comment>question 50: However</comment>
        <translation>«However» начинает новое предложение после точки: «It was raining. However, ...»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Has left&quot; is the present perfect, but this is a story in the past (&quot;arrived&quot;).</source>
        <comment>question 51: has already</comment>
        <translation>«Has left» — это Present Perfect, а здесь рассказ о прошлом («arrived»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Was left&quot; is passive: it means someone left the train somewhere.</source>
        <comment>question 51: was already</comment>
        <translation>«Was left» — страдательный залог: это значило бы, что кто-то где-то оставил поезд.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Have&quot; does not go with &quot;the train&quot; (= it), and the story is in the past.</source>
        <comment>question 51: have already</comment>
        <translation>«Have» не сочетается с «the train» (= it), и рассказ идёт о прошлом.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Few&quot; means &quot;not many&quot; and is for things we can count; milk is uncountable.</source>
        <comment>question 52: few</comment>
        <translation>«Few» значит «мало» (= not many) и употребляется с тем, что можно посчитать, а молоко — неисчисляемое.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Many&quot; is for plural nouns we can count (&quot;many eggs&quot;), not for milk.</source>
        <comment>question 52: many</comment>
        <translation>«Many» — для исчисляемых существительных во множественном числе («many eggs»), а не для молока.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;A few&quot; is for plural nouns (&quot;a few biscuits&quot;); milk is uncountable.</source>
        <comment>question 52: a few</comment>
        <translation>«A few» — для существительных во множественном числе («a few biscuits»), а молоко — неисчисляемое.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We say &quot;go to school&quot;, but &quot;go home&quot;: &quot;home&quot; does not take &quot;to&quot;.</source>
        <comment>question 53: to</comment>
        <translation>Говорят «go to school», но «go home»: перед «home» не ставят «to».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;At home&quot; is for where someone is (&quot;I&apos;m at home&quot;), not for going there.</source>
        <comment>question 53: at</comment>
        <translation>«At home» — о том, где человек находится («I&apos;m at home»), а не о движении туда.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We do not use &quot;in&quot; before &quot;home&quot; after &quot;go&quot;.</source>
        <comment>question 53: in</comment>
        <translation>После «go» перед «home» не используют «in».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Try on it&quot; is wrong: a pronoun like &quot;it&quot; does not go after &quot;on&quot; here.</source>
        <comment>question 54: on it</comment>
        <translation>«Try on it» — неверно: местоимение вроде «it» здесь не ставится после «on».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Try on&quot; needs an object here: &quot;try it on&quot;.</source>
        <comment>question 54: on</comment>
        <translation>Здесь у «try on» должно быть дополнение: «try it on».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We try clothes on, not in.</source>
        <comment>question 54: it in</comment>
        <translation>Примерять одежду — это «try on», а не «try in».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When &quot;who&quot; is the subject, we don&apos;t use &quot;did&quot;, and &quot;did&quot; never takes &quot;made&quot;.</source>
        <comment>question 55: did made</comment>
        <translation>Когда «who» — подлежащее, «did» не используют, и после «did» никогда не бывает «made».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cake is already made, so the verb must be in the past.</source>
        <comment>question 55: make</comment>
        <translation>Торт уже сделан, поэтому глагол должен быть в прошедшем времени.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Making&quot; needs &quot;is&quot; or &quot;was&quot;, and the cake is already finished: it&apos;s delicious.</source>
        <comment>question 55: making</comment>
        <translation>Перед «making» нужно «is» или «was», а торт уже готов: «It&apos;s delicious.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is it&quot; is question word order, but after &quot;can you tell me&quot; we use statement order.</source>
        <comment>question 56: is it</comment>
        <translation>«Is it» — порядок слов вопроса, а после «can you tell me» нужен порядок слов утвердительного предложения.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The clause needs a verb after &quot;it&quot;.</source>
        <comment>question 56: it</comment>
        <translation>В придаточном после «it» нужен глагол.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The clause needs a subject before &quot;is&quot;.</source>
        <comment>question 56: is</comment>
        <translation>В придаточном перед «is» нужно подлежащее.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So&quot; goes before an adjective alone (&quot;so good that&quot;), not before &quot;a&quot; + noun.</source>
        <comment>question 57: so</comment>
        <translation>«So» ставится перед одним прилагательным («so good that»), а не перед «a» + существительное.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Too&quot; means &quot;more than is good&quot;; it does not go with &quot;that&quot; to show a result.</source>
        <comment>question 57: too</comment>
        <translation>«Too» значит «слишком»; вместе с «that» оно не выражает результат.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Very&quot; does not go with &quot;that&quot; to show a result.</source>
        <comment>question 57: very</comment>
        <translation>«Very» в сочетании с «that» не выражает результат.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Good&quot; is an adjective, so it cannot describe the verb &quot;speaks&quot;.</source>
        <comment>question 58: good</comment>
        <translation>«Good» — прилагательное, поэтому оно не может описывать глагол «speaks».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Goodly&quot; is an old adjective (&quot;a goodly sum&quot;), not the adverb of &quot;good&quot;.</source>
        <comment>question 58: goodly</comment>
        <translation>«Goodly» — устаревшее прилагательное («a goodly sum»), а не наречие от «good».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Better&quot; is a comparative, and &quot;very&quot; does not go before a comparative.</source>
        <comment>question 58: better</comment>
        <translation>«Better» — сравнительная степень, а «very» перед сравнительной степенью не ставится.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;might&quot;, use the verb without &quot;to&quot;.</source>
        <comment>question 59: might to</comment>
        <translation>После «might» глагол идёт без «to».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Might&quot; is not used after &quot;is&quot;; it is a verb of its own.</source>
        <comment>question 59: is might</comment>
        <translation>«Might» не ставится после «is»: модальному глаголу не нужен вспомогательный глагол, после него сразу идёт инфинитив без частицы to.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modal verbs like &quot;might&quot; never add -s, not even with &quot;it&quot;.</source>
        <comment>question 59: mights</comment>
        <translation>Модальные глаголы, такие как «might», никогда не получают -s, даже с «it».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Bore&quot; is a verb or a noun (&quot;He&apos;s a bore&quot;), not an adjective.</source>
        <comment>question 60: bore</comment>
        <translation>«Bore» — глагол или существительное («He&apos;s a bore»), а не прилагательное.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Boredom&quot; is a noun, the name of the feeling; after &quot;so&quot; we need an adjective.</source>
        <comment>question 60: boredom</comment>
        <translation>«Boredom» — существительное, название чувства; после «so» нужно прилагательное.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Bored&quot; is how a person feels (&quot;I was bored&quot;), not what the film was like.</source>
        <comment>question 60: bored</comment>
        <translation>«Bored» — о том, что чувствует человек («I was bored»), а не о том, каким был фильм.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The present continuous does not go with &quot;since 2019&quot;.</source>
        <comment>question 61: is living</comment>
        <translation>Present Continuous не сочетается с «since 2019».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The present simple does not go with &quot;since 2019&quot;.</source>
        <comment>question 61: lives</comment>
        <translation>Present Simple не сочетается с «since 2019», хотя по-русски говорят «живёт с 2019 года».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Was being&quot; goes with &quot;silly&quot; or &quot;repaired&quot;, never with an -ing verb like &quot;crying&quot;.</source>
        <comment>question 62: was being</comment>
        <translation>«Was being» ставится перед «silly» или «repaired», но никогда перед глаголом на -ing, таким как «crying».</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>&quot;I was tell&quot; is not English: &quot;was&quot; takes &quot;telling&quot; or &quot;told&quot;, not &quot;tell&quot;.</source>
        <comment>question 112: was</comment>
        <translation>«I was tell» — так не говорят: «was» сочетается с «telling» или «told», а не с «tell».</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>&quot;Has been&quot; is the present perfect and does not fit the past &quot;were&quot;.</source>
        <comment>question 62: has been</comment>
        <translation>«Has been» — это Present Perfect, он не сочетается с прошедшим временем «were».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Had finished&quot; is for the past, but &quot;by the time you get here&quot; is in the future.</source>
        <comment>question 63: had finished</comment>
        <translation>«Had finished» относится к прошлому, а «by the time you get here» — к будущему.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Have finished&quot; is about now, not about a time in the future.</source>
        <comment>question 63: have finished</comment>
        <translation>«Have finished» говорит о настоящем, а не о моменте в будущем.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The verbs are the wrong way round: &quot;will&quot; belongs with &quot;call&quot;.</source>
        <comment>question 64: call, will get</comment>
        <translation>Глаголы поменяны местами: «will» должно стоять при «call».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not use &quot;will&quot; after &quot;as soon as&quot;.</source>
        <comment>question 64: will call, will get</comment>
        <translation>Не используйте «will» после «as soon as».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;as soon as&quot;, use a present tense for the future, not &quot;will get&quot;.</source>
        <comment>question 64: are calling, will get</comment>
        <translation>После «as soon as» будущее выражается настоящим временем, а не «will get».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An unreal past after &quot;if&quot; needs the past perfect (&quot;had left&quot;), not &quot;have&quot;.</source>
        <comment>question 65: have, wouldn&apos;t</comment>
        <translation>Для нереального прошлого после «if» нужен Past Perfect («had left»), а не «have».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Would have&quot; is not used after &quot;if&quot; in this pattern.</source>
        <comment>question 65: would have, wouldn&apos;t</comment>
        <translation>В этой конструкции «would have» не ставится после «if».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Didn&apos;t have missed&quot; is not a correct form; the result needs &quot;would&quot;.</source>
        <comment>question 65: had, didn&apos;t</comment>
        <translation>«Didn&apos;t have missed» — неправильная форма; в части с результатом нужно «would».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Lie&quot; is the present simple, but &quot;this time tomorrow&quot; is in the future.</source>
        <comment>question 66: lie</comment>
        <translation>«Lie» — это Present Simple, а «this time tomorrow» относится к будущему.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Will lie&quot; is one future action, not one in progress at that time.</source>
        <comment>question 66: will lie</comment>
        <translation>«Will lie» — одно действие в будущем, а не действие, которое будет длиться в этот момент.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Would lie&quot; is for imagined situations, not for a real future.</source>
        <comment>question 66: would lie</comment>
        <translation>«Would lie» — для воображаемых ситуаций, а не для реального будущего.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a comma, &quot;that&quot; cannot start a clause about the idea before it.</source>
        <comment>question 67: that</comment>
        <translation>После запятой «that» не может начинать придаточное, которое относится ко всей предыдущей мысли.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;What&quot; means &quot;the thing that&quot;; it cannot refer back to the words before it.</source>
        <comment>question 67: what</comment>
        <translation>«What» значит «the thing that» (то, что); оно не может отсылать к словам перед ним.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Was the station&quot; keeps the word order of a question, which is wrong here.</source>
        <comment>question 68: was the station</comment>
        <translation>«Was the station» сохраняет порядок слов вопроса, а здесь он неверен.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is the station&quot; keeps question word order; after &quot;asked me where&quot;, use statement order.</source>
        <comment>question 68: is the station</comment>
        <translation>«Is the station» сохраняет порядок слов вопроса; после «asked me where» нужен прямой порядок, как в утверждении.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Who&apos;s&quot; means &quot;who is&quot; or &quot;who has&quot;; it does not show possession.</source>
        <comment>question 69: who&apos;s</comment>
        <translation>«Who&apos;s» значит «who is» или «who has»; принадлежность оно не выражает.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Who&quot; cannot show that the car belonged to the man.</source>
        <comment>question 69: who</comment>
        <translation>«Who» не может показать, что машина принадлежала этому человеку.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;That&quot; cannot show possession.</source>
        <comment>question 69: that</comment>
        <translation>«That» не может выражать принадлежность.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Use to&quot;, without -d, is only correct after &quot;did&quot; or &quot;didn&apos;t&quot;.</source>
        <comment>question 70: use to</comment>
        <translation>«Use to» без -d правильно только после «did» или «didn&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Drove&quot; is the past simple; after a preposition we need a noun or an -ing form.</source>
        <comment>question 71: drove</comment>
        <translation>«Drove» — это Past Simple, а после предлога нужно существительное или форма на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Drive&quot; is a common mistake: this &quot;to&quot; is a preposition, not part of the verb.</source>
        <comment>question 71: drive</comment>
        <translation>«Drive» — частая ошибка: здесь «to» — предлог, а не частица инфинитива.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Remember + -ing&quot; is for remembering something you did in the past.</source>
        <comment>question 72: turning</comment>
        <translation>«Remember + -ing» значит вспоминать то, что вы уже сделали в прошлом.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;remember&quot;, the verb needs &quot;to&quot; or -ing, not the base form alone.</source>
        <comment>question 72: turn</comment>
        <translation>После «remember» глаголу нужна частица «to» или форма на -ing, а не инфинитив без частицы to.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;didn&apos;t&quot;, &quot;have&quot; is a main verb (&quot;didn&apos;t have a car&quot;), so &quot;been&quot; cannot follow.</source>
        <comment>question 73: didn&apos;t</comment>
        <translation>После «didn&apos;t» глагол «have» — смысловой («didn&apos;t have a car»), поэтому после него не может идти «been».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Wasn&apos;t&quot; is a past form of &quot;be&quot; (&quot;wasn&apos;t at the party&quot;); it cannot take &quot;have been&quot;.</source>
        <comment>question 73: wasn&apos;t</comment>
        <translation>«Wasn&apos;t» — форма прошедшего времени от «be» («wasn&apos;t at the party»), поэтому «have been» после него не ставится.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Mustn&apos;t&quot; means that something is not allowed, not that it was unnecessary.</source>
        <comment>question 74: mustn&apos;t have</comment>
        <translation>«Mustn&apos;t» значит, что что-то запрещено, а не что в этом не было необходимости.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Didn&apos;t have brought&quot; is not a correct form; we say &quot;didn&apos;t have to bring&quot;.</source>
        <comment>question 74: didn&apos;t have</comment>
        <translation>«Didn&apos;t have brought» — неправильная форма; говорят «didn&apos;t have to bring».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;I wish&quot;, a present situation takes a past form, not the present &quot;know&quot;.</source>
        <comment>question 75: know</comment>
        <translation>После «I wish» ситуация в настоящем выражается формой прошедшего времени, а не настоящим «know».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We do not use &quot;would&quot; after &quot;I wish I&quot; for a state like &quot;know&quot;.</source>
        <comment>question 75: would know</comment>
        <translation>После «I wish I» не используют «would» с глаголом состояния, таким как «know».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Little&quot; is for uncountable nouns and means &quot;not much&quot;; friends can be counted.</source>
        <comment>question 76: little</comment>
        <translation>«Little» — для неисчисляемых существительных и значит «not much» (мало), а друзей можно посчитать.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Few&quot; means &quot;not many&quot;, which does not fit &quot;I&apos;m never lonely&quot;.</source>
        <comment>question 76: few</comment>
        <translation>«Few» значит «not many» (мало), а это не согласуется с «I&apos;m never lonely.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;A little&quot; is for uncountable nouns, but &quot;friends&quot; is a plural countable noun.</source>
        <comment>question 76: a little</comment>
        <translation>«A little» — для неисчисляемых существительных, а «friends» — исчисляемое во множественном числе.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Most&quot; and &quot;best&quot; are superlatives, but this pattern needs comparatives.</source>
        <comment>question 77: most, best</comment>
        <translation>«Most» и «best» — превосходная степень, а в этой конструкции нужна сравнительная.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;More better&quot; uses two comparatives together, which is always wrong.</source>
        <comment>question 77: more, more better</comment>
        <translation>В «more better» две сравнительные степени подряд, а это всегда ошибка.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Look after&quot; needs an object here: look after someone.</source>
        <comment>question 78: after</comment>
        <translation>Здесь глаголу «look after» нужно дополнение: «look after someone».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Look her after&quot; splits a phrasal verb that cannot be split.</source>
        <comment>question 78: her after</comment>
        <translation>«Look her after» разрывает фразовый глагол, который разделять нельзя.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Built in 1975&quot; is a finished past time, so it needs &quot;was&quot;, not &quot;is&quot;.</source>
        <comment>question 79: is, has been</comment>
        <translation>«Built in 1975» указывает на законченный момент в прошлом, поэтому нужно «was», а не «is».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The wrong way round: &quot;in 1975&quot; needs &quot;was&quot;, and &quot;since then&quot; needs &quot;has been&quot;.</source>
        <comment>question 79: has been, was</comment>
        <translation>Всё наоборот: с «in 1975» нужно «was», а с «since then» — «has been».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Since then&quot; means up to now, so it needs the present perfect, not &quot;was&quot;.</source>
        <comment>question 79: was,was</comment>
        <translation>«Since then» значит «с тех пор до сих пор», поэтому нужен Present Perfect, а не «was».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Made&quot; + object takes the base verb and means &quot;forced&quot;: &quot;made him wait&quot;.</source>
        <comment>question 80: made</comment>
        <translation>После «made» + дополнение идёт инфинитив без частицы to, и это значит «заставил»: «made him wait».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Did&quot; is not used in this pattern with an object and a past participle.</source>
        <comment>question 80: did</comment>
        <translation>«Did» не используется в этой конструкции с дополнением и причастием прошедшего времени.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Haven&apos;t you&quot; follows a positive sentence, but &quot;never&quot; makes this one negative.</source>
        <comment>question 81: haven&apos;t</comment>
        <translation>«Haven&apos;t you» ставится после утвердительного предложения, а «never» делает это предложение отрицательным.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So does&quot; adds a positive statement: &quot;She eats meat, and so does he.&quot;</source>
        <comment>question 82: so</comment>
        <translation>«So does» добавляет утвердительное высказывание: «She eats meat, and so does he.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Either&quot; goes at the end of a negative clause: &quot;he doesn&apos;t either&quot;.</source>
        <comment>question 82: either</comment>
        <translation>«Either» ставится в конце отрицательного предложения: «he doesn&apos;t either».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Depend of&quot; is a common mistake; &quot;depend&quot; never takes &quot;of&quot;.</source>
        <comment>question 83: of</comment>
        <translation>«Depend of» — частая ошибка: после «depend» никогда не бывает «of».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;All&quot; needs a plural noun: &quot;All the students passed.&quot;</source>
        <comment>question 84: All</comment>
        <translation>После «All» нужно существительное во множественном числе: «All the students passed.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Whole&quot; needs &quot;the&quot; or another word before it: &quot;the whole class&quot;.</source>
        <comment>question 84: Whole</comment>
        <translation>Перед «whole» нужен «the» или другое слово: «the whole class».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Police&quot; never takes a singular verb, although it has no -s.</source>
        <comment>question 85: is</comment>
        <translation>«Police» никогда не употребляется с глаголом в единственном числе, хотя окончания -s у него нет.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So that&quot; gives a purpose, but I don&apos;t give you my number in order that you need anything.</source>
        <comment>question 86: so that</comment>
        <translation>«So that» выражает цель, но номер дают не для того, чтобы вам что-то понадобилось.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Unless&quot; means &quot;if not&quot;: &quot;my number, if you don&apos;t need anything&quot; makes no sense.</source>
        <comment>question 86: unless</comment>
        <translation>«Unless» значит «if not»: фраза «my number, if you don&apos;t need anything» лишена смысла.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Worth&quot; is not followed by the to-infinitive.</source>
        <comment>question 87: to visit</comment>
        <translation>После «worth» не ставится инфинитив с частицей to.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Advice&quot; is uncountable, so it has no plural with -s.</source>
        <comment>question 88: advices</comment>
        <translation>«Advice» — неисчисляемое существительное (в отличие от русского «советы»), множественного числа на -s у него нет.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Information&quot; is uncountable, so it has no plural with -s.</source>
        <comment>question 88: informations</comment>
        <translation>«Information» — неисчисляемое существительное, множественного числа на -s у него нет.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Very&quot; goes with an adjective&apos;s base form (&quot;very easy&quot;), not with a comparative.</source>
        <comment>question 89: very</comment>
        <translation>«Very» ставится перед прилагательным в положительной степени («very easy»), а не перед сравнительной степенью.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Except&quot; means &quot;apart from&quot;; it cannot start a condition with a subject and verb.</source>
        <comment>question 90: Except</comment>
        <translation>«Except» значит «apart from» (кроме); им нельзя начать условие с подлежащим и сказуемым.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Without&quot; needs a noun or -ing (&quot;without leaving now&quot;), not a subject and verb.</source>
        <comment>question 90: Without</comment>
        <translation>После «without» нужно существительное или форма на -ing («without leaving now»), а не подлежащее и сказуемое.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Nothing but&quot; means &quot;only&quot;: &quot;only cheap&quot; clashes with &quot;we paid a fortune&quot;.</source>
        <comment>question 92: nothing but</comment>
        <translation>«Nothing but» значит «only» (только): «только дешёвый» противоречит «we paid a fortune».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;All but&quot; means &quot;almost&quot;: &quot;all but cheap&quot; is almost cheap.</source>
        <comment>question 92: all but</comment>
        <translation>«All but» значит «almost» (почти): «all but cheap» — почти дешёвый.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This swaps the times: the condition is in the past, the result is now.</source>
        <comment>question 93: worked, would have had</comment>
        <translation>Здесь времена перепутаны: условие относится к прошлому, а результат — к настоящему.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Would&quot; goes in the result, not after &quot;if&quot;, and a past condition needs &quot;had worked&quot;.</source>
        <comment>question 93: would work, had</comment>
        <translation>«Would» ставится в части с результатом, а не после «if», а для условия в прошлом нужно «had worked».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An unreal condition takes &quot;would&quot; in the result, not &quot;will&quot;.</source>
        <comment>question 93: had worked, will have</comment>
        <translation>При нереальном условии в части с результатом нужно «would», а не «will».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Used to&quot; is for past habits and clashes with &quot;drives&quot; in the present.</source>
        <comment>question 94: used to</comment>
        <translation>«Used to» — для привычек в прошлом, а это противоречит настоящему времени «drives».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is always&quot; needs the -ing form (&quot;is always leaving&quot;), not &quot;leave&quot;.</source>
        <comment>question 94: is always</comment>
        <translation>После «is always» нужна форма на -ing («is always leaving»), а не «leave».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;To leave&quot; refers to now or the future, which clashes with &quot;last week&quot;.</source>
        <comment>question 95: to leave</comment>
        <translation>«To leave» относится к настоящему или будущему, а это противоречит «last week».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is said&quot; is followed by a to-infinitive, not by a perfect participle.</source>
        <comment>question 95: having left</comment>
        <translation>После «is said» идёт инфинитив с частицей to, а не перфектное причастие.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A that-clause follows &quot;It is said&quot;: &quot;It is said that he left&quot;.</source>
        <comment>question 95: that he left</comment>
        <translation>Придаточное с «that» ставится после «It is said»: «It is said that he left.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Much more&quot; adds to a positive idea; it does not follow a negative like &quot;hardly&quot;.</source>
        <comment>question 97: much more</comment>
        <translation>«Much more» добавляет что-то к утвердительной мысли и не ставится после отрицания вроде «hardly».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Leave alone&quot; means &quot;do not touch&quot;; it does not link two ideas like this.</source>
        <comment>question 97: leave alone</comment>
        <translation>«Leave alone» значит «не трогать»; так две мысли не связывают.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Which&quot; needs a gap in its clause, but &quot;staff can work from home&quot; is complete.</source>
        <comment>question 98: which</comment>
        <translation>«Which» замещает недостающий член своего придаточного, а в «staff can work from home» ничего не пропущено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Thereby&quot; means &quot;as a result&quot; and cannot start a relative clause.</source>
        <comment>question 98: thereby</comment>
        <translation>«Thereby» значит «as a result» (тем самым) и не может начинать определительное придаточное.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Than&quot; follows comparatives; this pattern is &quot;not so much A as B&quot;.</source>
        <comment>question 99: than</comment>
        <translation>«Than» ставится после сравнительной степени, а здесь конструкция «not so much A as B».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Like&quot; does not complete the pattern &quot;not so much A ... B&quot;.</source>
        <comment>question 99: like</comment>
        <translation>«Like» не завершает конструкцию «not so much A ... B».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Except for&quot; means &quot;apart from&quot; and cannot express an imagined condition.</source>
        <comment>question 100: Except for</comment>
        <translation>«Except for» значит «apart from» (кроме) и не может выражать воображаемое условие.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Can&quot; is not used with &quot;well&quot; for how likely one particular situation is.</source>
        <comment>question 101: can</comment>
        <translation>«Can» не употребляется с «well», чтобы сказать, насколько вероятна одна конкретная ситуация.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Must&quot; expresses certainty and does not combine with &quot;well&quot; like this.</source>
        <comment>question 101: must</comment>
        <translation>«Must» выражает уверенность и так с «well» не сочетается.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Can have&quot; + past participle is not used to criticise someone.</source>
        <comment>question 102: can</comment>
        <translation>«Can have» + причастие прошедшего времени не используется, чтобы упрекнуть кого-то.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Must have&quot; means &quot;I&apos;m sure you did&quot;, which clashes with &quot;I&apos;d have helped you&quot;.</source>
        <comment>question 102: must</comment>
        <translation>«Must have» значит «I&apos;m sure you did» (вы наверняка это сделали), а это противоречит «I&apos;d have helped you.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Had you&quot; can start a condition, but it needs a past participle: &quot;Had you needed&quot;.</source>
        <comment>question 103: Had</comment>
        <translation>С «Had you» можно начать условие, но тогда нужно причастие прошедшего времени: «Had you needed».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Were you&quot; starts a condition with &quot;to&quot; + verb: &quot;Were you to need&quot;.</source>
        <comment>question 103: Were</comment>
        <translation>Условие с «Were you» строится с «to» + глагол: «Were you to need».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without &quot;there&quot;, the clause has no subject and seems to describe the chairman.</source>
        <comment>question 104: Being</comment>
        <translation>Без «there» у оборота нет подлежащего, и кажется, что он описывает председателя.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a preposition such as &quot;of&quot;, use &quot;whom&quot;, not &quot;who&quot;.</source>
        <comment>question 105: who</comment>
        <translation>После предлога, например «of», используйте «whom», а не «who».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Them&quot; makes a second main clause inside the sentence, with no linking word.</source>
        <comment>question 105: them</comment>
        <translation>С «them» внутри предложения получается второе главное предложение без связующего слова.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is about to&quot; means &quot;very soon&quot; and does not go with &quot;next month&quot;.</source>
        <comment>question 106: is about to</comment>
        <translation>«Is about to» значит «very soon» (вот-вот) и не сочетается с «next month».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;All more&quot; leaves out &quot;the&quot;: the pattern is &quot;all the&quot; + comparative.</source>
        <comment>question 107: all more</comment>
        <translation>В «all more» пропущен «the»: конструкция — «all the» + сравнительная степень.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pattern needs a comparative (&quot;more&quot;), not a superlative (&quot;most&quot;).</source>
        <comment>question 107: all the most</comment>
        <translation>Здесь нужна сравнительная степень («more»), а не превосходная («most»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Although&quot; needs normal word order: &quot;Although he tried hard&quot;.</source>
        <comment>question 108: Although</comment>
        <translation>После «Although» нужен обычный порядок слов: «Although he tried hard».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Despite&quot; is a preposition: it takes a noun or -ing, not a clause with a subject.</source>
        <comment>question 109: Despite</comment>
        <translation>«Despite» — предлог: после него идёт существительное или форма на -ing, а не придаточное с подлежащим.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So much&quot; cannot start this kind of clause; the fixed phrase is &quot;much as&quot;.</source>
        <comment>question 109: So much</comment>
        <translation>С «So much» такое придаточное не начинают; устойчивое выражение — «much as».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;In spite&quot; needs &quot;of&quot; and then a noun or -ing, not a clause.</source>
        <comment>question 109: In spite</comment>
        <translation>После «In spite» нужно «of», а затем существительное или форма на -ing, а не придаточное.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Even&quot; alone is not a conjunction: it needs &quot;though&quot; or &quot;if&quot;.</source>
        <comment>question 109: Even</comment>
        <translation>«Even» само по себе не союз: нужно «though» или «if».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;As much&quot; lacks its second &quot;as&quot;: &quot;As much as I admire her work&quot; is English.</source>
        <comment>question 109: As much</comment>
        <translation>В «As much» не хватает второго «as»: правильно «As much as I admire her work».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An unstressed &quot;have&quot; after &quot;I&quot; goes when &quot;I&quot; goes: &quot;Heard of her.&quot;</source>
        <comment>question 110: Have heard of her.</comment>
        <translation>Безударное «have» после «I» опускается вместе с «I»: «Heard of her.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;For&quot; + &quot;not to&quot; is never used for purpose in English.</source>
        <comment>question 111: for not to</comment>
        <translation>«For» + «not to» никогда не выражает цель в английском, хотя по-русски говорят «для того чтобы не».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So that&quot; needs a subject and verb: &quot;so that she wouldn&apos;t miss&quot;.</source>
        <comment>question 111: so that not</comment>
        <translation>После «so that» нужны подлежащее и сказуемое: «so that she wouldn&apos;t miss».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As a helping verb, &quot;have&quot; takes a past participle (&quot;have told&quot;), not &quot;tell&quot;.</source>
        <comment>question 112: have</comment>
        <translation>Вспомогательный глагол «have» требует причастия прошедшего времени («have told»), а не «tell».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Did&quot; cannot replace &quot;be&quot;: &quot;his anger&quot; needs the verb &quot;was&quot;.</source>
        <comment>question 113: did</comment>
        <translation>«Did» не может заменить «be»: для «his anger» нужен глагол «was».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sentence cannot lose its verb: &quot;Such his anger&quot; has none.</source>
        <comment>question 113: - (=nothing)</comment>
        <translation>Предложение не может остаться без глагола: в «Such his anger» его нет.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without &quot;that&quot;, &quot;he had lied to us&quot; reads as a main clause and &quot;was&quot; has no subject.</source>
        <comment>question 114: -(=nothing)</comment>
        <translation>Без «that» слова «he had lied to us» читаются как главное предложение, и у «was» нет подлежащего.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Won&apos;t have&quot; + object is not followed by a to-infinitive.</source>
        <comment>question 115: to talk</comment>
        <translation>После «won&apos;t have» + дополнение не ставится инфинитив с частицей to.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A past participle would give a passive meaning (&quot;have it done&quot;), which does not fit.</source>
        <comment>question 115: talked</comment>
        <translation>Причастие прошедшего времени дало бы страдательное значение («have it done»), а оно здесь не подходит.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;In order to&quot; takes a bare infinitive (&quot;in order to rent&quot;), not a gerund.</source>
        <comment>question 116: in order to</comment>
        <translation>После «in order to» идёт инфинитив без частицы to («in order to rent»), а не герундий.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So as to&quot; takes a bare infinitive (&quot;so as to rent&quot;), not a gerund.</source>
        <comment>question 116: so as to</comment>
        <translation>После «so as to» идёт инфинитив без частицы to («so as to rent»), а не герундий.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;No sooner did we arrive than&quot; is English, but with &quot;arrived&quot; it must be &quot;had&quot;.</source>
        <comment>question 117: did, than</comment>
        <translation>«No sooner did we arrive than» — правильно, но с «arrived» нужно «had».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;When&quot; goes with &quot;hardly&quot; or &quot;scarcely&quot;; &quot;no sooner&quot; takes &quot;than&quot;.</source>
        <comment>question 117: had, when</comment>
        <translation>«When» сочетается с «hardly» или «scarcely», а после «no sooner» идёт «than».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A past story needs &quot;had&quot;, and &quot;no sooner&quot; is followed by &quot;than&quot;, not &quot;that&quot;.</source>
        <comment>question 117: have, that</comment>
        <translation>В рассказе о прошлом нужно «had», а после «no sooner» идёт «than», а не «that».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;In which&quot; needs a noun before it (&quot;a case in which&quot;), so it cannot follow &quot;similar&quot;.</source>
        <comment>question 118: in which</comment>
        <translation>Перед «in which» нужно существительное («a case in which»), поэтому оно не может стоять после «similar».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;It&apos;s high time&quot; + subject, we use a past form, not &quot;will&quot;.</source>
        <comment>question 119: will get</comment>
        <translation>После «It&apos;s high time» + подлежащее используется форма прошедшего времени, а не «will».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The present &quot;get&quot; is wrong here: this pattern takes a past form, even though it means now.</source>
        <comment>question 119: get</comment>
        <translation>Настоящее время «get» здесь неверно: эта конструкция требует формы прошедшего времени, хотя речь о настоящем.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The idea is about time, but &quot;It wasn&apos;t until ...&quot; is completed by &quot;that&quot;.</source>
        <comment>question 120: when</comment>
        <translation>По смыслу речь о времени (по-русски «только когда»), но «It wasn&apos;t until ...» завершается словом «that».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Then&quot; cannot join the two parts of &quot;It wasn&apos;t until X ... Y&quot;.</source>
        <comment>question 120: then</comment>
        <translation>«Then» не может соединить две части конструкции «It wasn&apos;t until X ... Y».</translation>
    </message>
</context>
<context>
    <name>PageOpener</name>
    <message>
        <location filename="../desktop/PageOpener.cpp" line="+206"/>
        <source>The page could not be opened because it is missing. It was looked for here:
%1</source>
        <translation>Не удалось открыть страницу: она отсутствует. Её искали здесь:
%1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The page %1 could not be opened: no web browser or other program to open it was found.</source>
        <translation>Не удалось открыть страницу %1: не найден ни браузер, ни другая программа, которая могла бы её открыть.</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>The page %1 could not be opened: the desktop&apos;s opener (xdg-open) failed, it ended with status %2.</source>
        <translation>Не удалось открыть страницу %1: программа открытия файлов рабочего стола (xdg-open) завершилась с кодом %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page %1 could not be opened: the desktop&apos;s opener (xdg-open) failed, it crashed.</source>
        <translation>Не удалось открыть страницу %1: программа открытия файлов рабочего стола (xdg-open) завершилась аварийно.</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>The page %1 could not be opened: the desktop&apos;s opener (xdg-open) did not start: %2</source>
        <translation>Не удалось открыть страницу %1: программа открытия файлов рабочего стола (xdg-open) не запустилась: %2</translation>
    </message>
</context>
<context>
    <name>PracticeQuestions</name>
    <message>
        <location filename="../bank/PracticeQuestions.cpp" line="+21"/>
        <source>&quot;The&quot; is for a person we already know about, not for saying what someone&apos;s job is.</source>
        <comment>new question 1.1: the</comment>
        <translation>Артикль «the» нужен, когда речь идёт об уже известном человеке, а не когда называют чью-то профессию.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We use &quot;a&quot; or &quot;an&quot; to say what someone&apos;s job is: &quot;a nurse&quot;, &quot;an engineer&quot;.</source>
        <comment>new question 1.2: - (=nothing), - (=nothing)</comment>
        <translation>В русском языке артиклей нет («Анна — медсестра»), но по-английски перед профессией нужен «a» или «an»: «a nurse», «an engineer».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;The meat&quot; means some meat we already know about, but here we mean meat in general.</source>
        <comment>new question 2.1: the</comment>
        <translation>«The meat» — это определённое, уже известное мясо, а здесь речь идёт о мясе вообще.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We don&apos;t say &quot;a meat&quot;: we cannot count meat.</source>
        <comment>new question 2.1: a</comment>
        <translation>«Meat» — неисчисляемое существительное: «a meat» не говорят.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To talk about things in general, use no article with plural nouns and with words like &quot;meat&quot; and &quot;milk&quot;: &quot;I&apos;m a vegetarian, so I don&apos;t eat meat.&quot;</source>
        <comment>new question 2.1</comment>
        <translation>Когда говорят о чём-то в целом, артикль не ставят ни с существительными во множественном числе, ни с неисчисляемыми, такими как «meat» и «milk»: «I&apos;m a vegetarian, so I don&apos;t eat meat.»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;A&quot; is for one thing, but &quot;dogs&quot; is plural.</source>
        <comment>new question 2.2: A</comment>
        <translation>«A» — для одного предмета, а «dogs» — множественное число.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To talk about things in general, use a plural noun with no article: &quot;Dogs are good friends for children.&quot; &quot;All dogs&quot; is also correct.</source>
        <comment>new question 2.2</comment>
        <translation>Чтобы сказать о чём-то в целом, используйте существительное во множественном числе без артикля: «Dogs are good friends for children.» Вариант «All dogs» тоже правильный.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Tom and I&quot; means &quot;we&quot;, and &quot;is&quot; goes with he, she and it.</source>
        <comment>new question 3.1: is</comment>
        <translation>«Tom and I» — это «we», а «is» употребляется с he, she и it.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Am&quot; goes only with &quot;I&quot; alone, but &quot;Tom and I&quot; means &quot;we&quot;.</source>
        <comment>new question 3.1: am</comment>
        <translation>«Am» употребляется только с «I», а «Tom and I» — это не «I», а «we».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Be&quot; changes with the person: with &quot;Tom and I&quot; (= we), it is &quot;are&quot;.</source>
        <comment>new question 3.1: be</comment>
        <translation>Глагол «be» меняет форму в зависимости от лица: с «Tom and I» (= we) нужно «are».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Tom and I&quot; is two people (= we), so the verb is &quot;are&quot;: &quot;Tom and I are good friends.&quot;</source>
        <comment>new question 3.1</comment>
        <translation>«Tom and I» — два человека (= we), поэтому глагол «are»: «Tom and I are good friends.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An English sentence like this needs a verb: &quot;This coffee is very hot.&quot;</source>
        <comment>new question 3.2: - (=nothing)</comment>
        <translation>По-русски говорят «Этот кофе очень горячий» без глагола, но в английском предложении нужен глагол: «This coffee is very hot.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Are&quot; goes with you, we and they, but &quot;this coffee&quot; is one thing (= it).</source>
        <comment>new question 3.2: are</comment>
        <translation>«Are» употребляется с you, we и they, а «this coffee» — это «it».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;This coffee&quot; means &quot;it&quot;, so the verb is &quot;is&quot;. English always needs the verb here: &quot;This coffee is very hot.&quot;</source>
        <comment>new question 3.2</comment>
        <translation>«This coffee» — это «it», поэтому глагол «is». В английском предложении глагол здесь обязателен: «This coffee is very hot.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;She&quot; comes before a verb (&quot;She is tall&quot;); before a noun like &quot;mother&quot;, use &quot;her&quot;.</source>
        <comment>new question 4.1: she</comment>
        <translation>«She» ставится перед глаголом («She is tall»); перед существительным, таким как «mother», нужно «her».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Hers&quot; has no noun after it (&quot;The bag is hers&quot;); before &quot;mother&quot;, use &quot;her&quot;.</source>
        <comment>new question 4.1: hers</comment>
        <translation>После «hers» существительное не ставится («The bag is hers»); перед «mother» нужно «her».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;She&apos;s&quot; means &quot;she is&quot;: &quot;with she is mother&quot; makes no sense.</source>
        <comment>new question 4.1: she&apos;s</comment>
        <translation>«She&apos;s» — это «she is»: «with she is mother» не имеет смысла.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Her&quot; shows that something belongs to a woman or girl: &quot;her mother&quot; is Anna&apos;s mother.</source>
        <comment>new question 4.1</comment>
        <translation>Притяжательное местоимение «her» показывает, что речь идёт о ком-то или о чём-то, что относится к женщине или девочке: «her mother» — это мама Анны.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;They&quot; comes before a verb (&quot;They live here&quot;); before a noun like &quot;house&quot;, use &quot;their&quot;.</source>
        <comment>new question 4.2: They</comment>
        <translation>«They» ставится перед глаголом («They live here»); перед существительным, таким как «house», нужно «their».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Them&quot; does not show who owns something; for my grandparents&apos; house, we say &quot;their&quot;.</source>
        <comment>new question 4.2: Them</comment>
        <translation>«Them» не показывает, кому что-то принадлежит; о доме бабушки и дедушки говорят «their».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;They&apos;re&quot; means &quot;they are&quot;: &quot;they are house&quot; makes no sense.</source>
        <comment>new question 4.2: They&apos;re</comment>
        <translation>«They&apos;re» — это «they are»: «they are house» не имеет смысла.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Their&quot; shows that something belongs to two or more people: &quot;their house&quot; is my grandparents&apos; house.</source>
        <comment>new question 4.2</comment>
        <translation>Притяжательное местоимение «their» показывает, что что-то принадлежит двум или нескольким людям: «their house» — это дом моих бабушки и дедушки.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;There are&quot; is for two or more things, but &quot;a big park&quot; is one.</source>
        <comment>new question 5.1: are</comment>
        <translation>«There are» — для двух и более предметов, а «a big park» — один.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To say that something is in a place, we say &quot;there is&quot;, not &quot;there has&quot;.</source>
        <comment>new question 5.1: has</comment>
        <translation>Чтобы сказать, что что-то где-то находится, говорят «there is», а не «there has».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;there is&quot; with one thing to say that it is in a place: &quot;There is a big park near my house.&quot;</source>
        <comment>new question 5.1</comment>
        <translation>С одним предметом используйте «there is», чтобы сказать, что он где-то есть: «There is a big park near my house.» По-русски — «Рядом с моим домом есть большой парк».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Shops&quot; is plural, so the question is &quot;Are there&quot;, not &quot;Is there&quot;.</source>
        <comment>new question 5.2: Is there</comment>
        <translation>«Shops» — множественное число, поэтому вопрос начинается с «Are there», а не с «Is there».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In a question, &quot;are&quot; comes before &quot;there&quot;: &quot;Are there any shops...?&quot;</source>
        <comment>new question 5.2: There are</comment>
        <translation>В вопросе «are» ставится перед «there»: «Are there any shops...?»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To ask if something is in a place, we say &quot;Are there...?&quot;, not &quot;Have there...?&quot;</source>
        <comment>new question 5.2: Have there</comment>
        <translation>Чтобы спросить, есть ли что-то где-то, говорят «Are there...?», а не «Have there...?»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To ask if things are in a place, put &quot;are&quot; before &quot;there&quot;, and use &quot;are&quot; with a plural noun like &quot;shops&quot;: &quot;Are there any shops near the station?&quot;</source>
        <comment>new question 5.2</comment>
        <translation>Чтобы спросить, есть ли где-то что-то, поставьте «are» перед «there»; с существительным во множественном числе, таким как «shops», нужно «are»: «Are there any shops near the station?»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;How&quot; asks about the way (&quot;How do you spell it?&quot;); to ask the time, we say &quot;What time&quot;.</source>
        <comment>new question 6.1: How</comment>
        <translation>«How» спрашивает о способе («How do you spell it?»); о времени спрашивают «What time».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Which&quot; is for choosing from a few things we know; to ask the time, we say &quot;What time&quot;.</source>
        <comment>new question 6.1: Which</comment>
        <translation>«Which» — для выбора из нескольких известных вариантов; о времени спрашивают «What time».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To ask the time, say &quot;What time is it?&quot; We use &quot;What&quot; when the answer can be anything, like a time or a number.</source>
        <comment>new question 6.1</comment>
        <translation>Чтобы спросить, который час, говорят «What time is it?» «What» используют, когда ответом может быть что угодно, например время или число. По-русски — «Который час?», но по-английски здесь нужно «What».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;What&quot; does not ask about the way; for an answer like &quot;By bus&quot;, ask &quot;How&quot;.</source>
        <comment>new question 6.2: What</comment>
        <translation>«What» не спрашивает о способе; для ответа вроде «By bus» нужен вопрос с «How».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Where&quot; asks about a place, but &quot;By bus&quot; tells us the way.</source>
        <comment>new question 6.2: Where</comment>
        <translation>«Where» спрашивает о месте, а «By bus» говорит о способе.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &quot;How&quot; to ask about the way someone does something: &quot;How do you get to school?&quot; &quot;By bus.&quot;</source>
        <comment>new question 6.2</comment>
        <translation>«How» спрашивает, каким образом что-то делают: «How do you get to school?» «By bus.» По-русски — «Как ты добираешься до школы?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Go&quot; is for I, you, we and they, but &quot;Anna&quot; is &quot;she&quot;.</source>
        <comment>new question 7.1: go</comment>
        <translation>«Go» — для I, you, we и they, а «Anna» — это «she».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Going&quot; needs &quot;is&quot; before it: &quot;Anna is going.&quot;</source>
        <comment>new question 7.1: going</comment>
        <translation>Перед «going» нужно «is»: «Anna is going.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Go&quot; ends in -o, so it adds -es: &quot;goes&quot;, not &quot;gos&quot;.</source>
        <comment>new question 7.1: gos</comment>
        <translation>«Go» оканчивается на -o, поэтому получает -es: «goes», а не «gos».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With he, she, it or one person (&quot;Anna&quot;), a present simple verb adds -s, and after -o it adds -es: &quot;Anna goes to work by bus.&quot;</source>
        <comment>new question 7.1</comment>
        <translation>С he, she, it или с одним человеком («Anna») глагол в Present Simple получает окончание -s, а после -o — -es: «Anna goes to work by bus.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Lives&quot; is for he, she and it, but &quot;my parents&quot; means &quot;they&quot;.</source>
        <comment>new question 7.2: lives</comment>
        <translation>«Lives» — для he, she и it, а «my parents» — это «they».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Living&quot; needs &quot;are&quot; before it: &quot;My parents are living...&quot;</source>
        <comment>new question 7.2: living</comment>
        <translation>Перед «living» нужно «are»: «My parents are living...»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;My parents&quot; means &quot;they&quot;, and with I, you, we and they a present simple verb has no -s: &quot;My parents live in a small village.&quot;</source>
        <comment>new question 7.2</comment>
        <translation>«My parents» — это «they», а с I, you, we и they глагол в Present Simple идёт без -s: «My parents live in a small village.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Don&apos;t&quot; is for I, you, we and they, but &quot;my sister&quot; is &quot;she&quot;.</source>
        <comment>new question 8.1: don&apos;t</comment>
        <translation>«Don&apos;t» — для I, you, we и they, а «my sister» — это «she».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Isn&apos;t&quot; is a form of &quot;be&quot;; it does not make &quot;eat&quot; negative.</source>
        <comment>new question 8.1: isn&apos;t</comment>
        <translation>«Isn&apos;t» — форма глагола «be»; она не образует отрицание с «eat».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Not&quot; alone cannot make &quot;eat&quot; negative: we need &quot;doesn&apos;t eat&quot;.</source>
        <comment>new question 8.1: not</comment>
        <translation>Одного «not» мало, чтобы образовать отрицание с «eat»: нужно «doesn&apos;t eat».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the present simple negative with &quot;doesn&apos;t&quot; + verb for he, she and it: &quot;My sister doesn&apos;t eat meat.&quot;</source>
        <comment>new question 8.1</comment>
        <translation>Отрицание в Present Simple с he, she и it строится с помощью «doesn&apos;t» + глагол: «My sister doesn&apos;t eat meat.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Doesn&apos;t&quot; is only for he, she and it, not for &quot;I&quot;.</source>
        <comment>new question 8.2: doesn&apos;t</comment>
        <translation>«Doesn&apos;t» — только для he, she и it, а не для «I».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Am not&quot; is a form of &quot;be&quot;; it does not make &quot;watch&quot; negative.</source>
        <comment>new question 8.2: am not</comment>
        <translation>«Am not» — форма глагола «be»; она не образует отрицание с «watch».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the present simple negative with &quot;don&apos;t&quot; + verb for I, you, we and they: &quot;I don&apos;t watch TV in the morning.&quot;</source>
        <comment>new question 8.2</comment>
        <translation>Отрицание в Present Simple с I, you, we и they строится с помощью «don&apos;t» + глагол: «I don&apos;t watch TV in the morning.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &quot;in&quot; with months, years and parts of the day (&quot;in July&quot;, &quot;in the morning&quot;), not with clock times.</source>
        <comment>new question 9.1: in</comment>
        <translation>«In» используется с месяцами, годами и частями суток («in July», «in the morning»), а не с точным временем.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;on&quot; with days and dates (&quot;on Monday&quot;), not with clock times.</source>
        <comment>new question 9.1: on</comment>
        <translation>«On» используется с днями и датами («on Monday»), а не с точным временем.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &quot;at&quot; with clock times: &quot;at half past ten&quot;, &quot;at 7.15&quot;. So &quot;My English lesson starts at half past ten.&quot;</source>
        <comment>new question 9.1</comment>
        <translation>С точным временем по часам используйте «at»: «at half past ten», «at 7.15». Поэтому «My English lesson starts at half past ten.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;At&quot; is for clock times (&quot;at six o&apos;clock&quot;), not for days.</source>
        <comment>new question 9.2: at</comment>
        <translation>«At» — для точного времени («at six o&apos;clock»), а не для дней недели.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In&quot; is for months, years and parts of the day, not for days like Monday.</source>
        <comment>new question 9.2: in</comment>
        <translation>«In» — для месяцев, лет и частей суток, а не для дней недели, таких как «Monday».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;on&quot; with days and dates: &quot;on Monday&quot;, &quot;on Mondays&quot;, &quot;on 5 May&quot;. So &quot;The museum is closed on Mondays.&quot;</source>
        <comment>new question 9.2</comment>
        <translation>С днями недели и датами используйте «on»: «on Monday», «on Mondays», «on 5 May». Поэтому «The museum is closed on Mondays.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;At&quot; is for a point or a building (&quot;at the station&quot;), not for a country.</source>
        <comment>new question 10.1: at</comment>
        <translation>«At» — для точки или здания («at the station»), а не для страны.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;On&quot; is for things like a table or a wall (&quot;on the table&quot;), not for a country.</source>
        <comment>new question 10.1: on</comment>
        <translation>«On» — для поверхностей вроде стола или стены («on the table»), а не для страны.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;To&quot; is for going somewhere (&quot;go to Spain&quot;); after &quot;live&quot;, use &quot;in&quot;.</source>
        <comment>new question 10.1: to</comment>
        <translation>«To» — для движения куда-то («go to Spain»); после «live» нужно «in».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;in&quot; with towns, cities and countries: &quot;in London&quot;, &quot;in Spain&quot;. So &quot;My cousin lives in Spain.&quot;</source>
        <comment>new question 10.1</comment>
        <translation>С названиями городов и стран используйте «in»: «in London», «in Spain». Поэтому «My cousin lives in Spain.»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;On&quot; is for things like a table or a wall, not for &quot;home&quot;.</source>
        <comment>new question 10.2: on</comment>
        <translation>«On» — для поверхностей вроде стола или стены, а не для «home».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We say &quot;at home&quot; for being in the place where we live: &quot;Is your mother at home now?&quot;</source>
        <comment>new question 10.2</comment>
        <translation>«Дома» по-английски — «at home»: «Is your mother at home now?»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Is&quot; goes with he, she and it, but &quot;the children&quot; means &quot;they&quot;.</source>
        <comment>new question 11.1: is playing</comment>
        <translation>«Is» употребляется с he, she и it, а «the children» — это «they».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Play&quot; is for habits, but &quot;Look!&quot; shows that it is happening now.</source>
        <comment>new question 11.1: play</comment>
        <translation>«Play» — для привычных действий, а «Look!» показывает, что это происходит сейчас.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Playing&quot; needs &quot;are&quot; before it.</source>
        <comment>new question 11.1: playing</comment>
        <translation>Перед «playing» нужно «are».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the present continuous (am/is/are + -ing) for something happening now. &quot;The children&quot; means &quot;they&quot;, so &quot;are playing&quot;.</source>
        <comment>new question 11.1</comment>
        <translation>Для того, что происходит сейчас, используйте Present Continuous (am/is/are + -ing). «The children» — это «they», поэтому «are playing».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Cooks&quot; is for habits (&quot;He cooks every day&quot;), not for what is happening now.</source>
        <comment>new question 11.2: cooks</comment>
        <translation>«Cooks» — для привычных действий («He cooks every day»), а не для того, что происходит сейчас.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Cook&quot; has no -s and no &quot;is&quot;: for now, we say &quot;He is cooking&quot;.</source>
        <comment>new question 11.2: cook</comment>
        <translation>У «cook» нет ни -s, ни «is»: о том, что происходит сейчас, говорят «He is cooking».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the present continuous (am/is/are + -ing) for something happening now: &quot;He is cooking dinner.&quot;</source>
        <comment>new question 11.2</comment>
        <translation>Для того, что происходит сейчас, используйте Present Continuous (am/is/are + -ing): «He is cooking dinner.» По-русски просто «готовит», но по-английски действие в момент речи требует этого времени.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To tell someone not to do something, start with &quot;Don&apos;t&quot;: &quot;Don&apos;t be late!&quot;</source>
        <comment>new question 12.1: Not be</comment>
        <translation>Чтобы попросить кого-то не делать чего-то, начните с «Don&apos;t»: «Don&apos;t be late!»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Don&apos;t&quot; needs a verb after it, and &quot;late&quot; is not a verb: &quot;Don&apos;t be late!&quot;</source>
        <comment>new question 12.1: Don&apos;t</comment>
        <translation>После «don&apos;t» нужен глагол, а «late» — не глагол: «Don&apos;t be late!»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We put &quot;Don&apos;t&quot; before &quot;be&quot;; we do not put &quot;not&quot; after it: &quot;Don&apos;t be late!&quot;</source>
        <comment>new question 12.1: Be not</comment>
        <translation>«Don&apos;t» ставится перед «be»; «not» после «be» здесь не ставят: «Don&apos;t be late!»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In instructions, use the verb alone, not the -ing form: &quot;go straight on&quot;.</source>
        <comment>new question 12.2: going</comment>
        <translation>В указаниях нужен просто глагол, а не форма на -ing: «go straight on».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In instructions, use the verb alone, without &quot;to&quot;: &quot;go straight on&quot;.</source>
        <comment>new question 12.2: to go</comment>
        <translation>В указаниях глагол идёт без «to»: «go straight on».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An instruction has no &quot;he&quot; or &quot;she&quot;, so the verb has no -s.</source>
        <comment>new question 12.2: goes</comment>
        <translation>В указании нет «he» или «she», поэтому глагол идёт без -s.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nouns ending in -x add -es: box, boxes.</source>
        <comment>new question 13.1: boxs</comment>
        <translation>Существительные на -x получают окончание -es: box, boxes.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>After &quot;three&quot;, the noun must be plural: one child, three children.</source>
        <comment>new question 13.2: child</comment>
        <translation>После «three» нужно множественное число: one child, three children.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Children&quot; is already plural, so it does not take -s.</source>
        <comment>new question 13.2: childrens</comment>
        <translation>«Children» — уже множественное число, поэтому -s не нужно.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;She&quot; comes before a verb (&quot;She lives here&quot;); after &quot;see&quot;, use &quot;her&quot;.</source>
        <comment>new question 14.1: she</comment>
        <translation>«She» ставится перед глаголом («She lives here»); после «see» нужно «her».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;We&quot; comes before a verb (&quot;We are lost&quot;); after &quot;help&quot;, use &quot;us&quot;.</source>
        <comment>new question 14.2: we</comment>
        <translation>«We» ставится перед глаголом («We are lost»); после «help» нужно «us».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Our&quot; needs a noun after it: &quot;our car&quot;.</source>
        <comment>new question 14.2: our</comment>
        <translation>После «our» нужно существительное: «our car».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We don&apos;t say &quot;a bread&quot;: we cannot count bread.</source>
        <comment>new question 15.1: a</comment>
        <translation>«Bread» — неисчисляемое существительное: «a bread» не говорят.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Many&quot; is for things we can count (&quot;many eggs&quot;), but we cannot count bread.</source>
        <comment>new question 15.1: many</comment>
        <translation>«Many» — для того, что можно посчитать («many eggs»), а «bread» — неисчисляемое существительное.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &quot;any&quot; in negatives and questions with words like &quot;bread&quot; and &quot;milk&quot;, and with plural nouns: &quot;There isn&apos;t any bread.&quot;</source>
        <comment>new question 15.1</comment>
        <translation>Используйте «any» в отрицательных предложениях и вопросах с неисчисляемыми существительными, такими как «bread» и «milk», и с существительными во множественном числе: «There isn&apos;t any bread.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;A&quot; is for one thing, but &quot;brothers&quot; and &quot;sisters&quot; are plural.</source>
        <comment>new question 15.2: a</comment>
        <translation>«A» — для одного предмета, а «brothers» и «sisters» — множественное число.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Much&quot; is for things we cannot count, but we can count brothers and sisters.</source>
        <comment>new question 15.2: much</comment>
        <translation>«Much» — для того, что нельзя посчитать, а братьев и сестёр посчитать можно.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &quot;any&quot; in questions with plural nouns: &quot;Have you got any brothers or sisters?&quot;</source>
        <comment>new question 15.2</comment>
        <translation>В вопросах с существительными во множественном числе используйте «any»: «Have you got any brothers or sisters?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;You&quot; takes &quot;were&quot;, and &quot;I&quot; takes &quot;was&quot;, not the other way round.</source>
        <comment>new question 16.1: Was, were</comment>
        <translation>С «you» нужно «were», а с «I» — «was», а не наоборот.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;I&quot; takes &quot;was&quot;, not &quot;were&quot;: &quot;I was at work.&quot;</source>
        <comment>new question 16.1: Were, were</comment>
        <translation>С «I» нужно «was», а не «were»: «I was at work.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Are&quot; is the present, but &quot;last night&quot; is in the past.</source>
        <comment>new question 16.1: Are, was</comment>
        <translation>«Are» — настоящее время, а «last night» — это прошлое.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The past of &quot;be&quot; is &quot;was&quot; with I, he, she and it, and &quot;were&quot; with you, we and they: &quot;Were you at home last night?&quot; &quot;No, I was at work.&quot;</source>
        <comment>new question 16.1</comment>
        <translation>В прошедшем времени глагол «be» имеет форму «was» с I, he, she и it и форму «were» с you, we и they: «Were you at home last night?» «No, I was at work.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Wasn&apos;t&quot; goes with I, he, she and it, but &quot;my friends&quot; means &quot;they&quot;.</source>
        <comment>new question 16.2: wasn&apos;t</comment>
        <translation>«Wasn&apos;t» употребляется с I, he, she и it, а «my friends» — это «they».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Didn&apos;t&quot; makes other verbs negative (&quot;didn&apos;t go&quot;); with &quot;be&quot;, we say &quot;weren&apos;t&quot;.</source>
        <comment>new question 16.2: didn&apos;t</comment>
        <translation>«Didn&apos;t» образует отрицание с другими глаголами («didn&apos;t go»); с «be» говорят «weren&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Aren&apos;t&quot; is the present, but &quot;last Saturday&quot; is in the past.</source>
        <comment>new question 16.2: aren&apos;t</comment>
        <translation>«Aren&apos;t» — настоящее время, а «last Saturday» — это прошлое.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The past of &quot;be&quot; is &quot;was&quot; with I, he, she and it, and &quot;were&quot; with you, we and they. &quot;My friends&quot; means &quot;they&quot;, so &quot;weren&apos;t&quot; (= were not).</source>
        <comment>new question 16.2</comment>
        <translation>В прошедшем времени глагол «be» имеет форму «was» с I, he, she и it и форму «were» с you, we и they. «My friends» — это «they», поэтому «weren&apos;t» (= were not).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Go&quot; is the present, but &quot;last Sunday&quot; is in the past.</source>
        <comment>new question 17.1: go</comment>
        <translation>«Go» — настоящее время, а «last Sunday» — это прошлое.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Gone&quot; cannot be the verb alone; it needs a helping verb such as &quot;have&quot;.</source>
        <comment>new question 17.1: gone</comment>
        <translation>«Gone» не может быть глаголом-сказуемым само по себе: ему нужен вспомогательный глагол, например «have».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Did&quot; already shows the past, so the verb stays &quot;eat&quot;: &quot;did you eat&quot;.</source>
        <comment>new question 17.2: did, ate</comment>
        <translation>«Did» уже показывает прошедшее время, поэтому глагол остаётся в форме «eat»: «did you eat».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Do&quot; is the present, but &quot;yesterday&quot; is in the past.</source>
        <comment>new question 17.2: do, eat</comment>
        <translation>«Do» — настоящее время, а «yesterday» — это прошлое.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;More&quot; is for long adjectives (&quot;more expensive&quot;), not for short ones like &quot;big&quot;.</source>
        <comment>new question 18.1: more big</comment>
        <translation>«More» — для длинных прилагательных («more expensive»), а не для коротких, таких как «big».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;The biggest&quot; does not go with &quot;than&quot;; to compare two things, say &quot;bigger than&quot;.</source>
        <comment>new question 18.1: the biggest</comment>
        <translation>«The biggest» не употребляется с «than»; чтобы сравнить два предмета, говорят «bigger than».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Expensive&quot; is a long adjective, so it takes &quot;more&quot;, not -er.</source>
        <comment>new question 18.2: expensiver</comment>
        <translation>«Expensive» — длинное прилагательное, поэтому нужно «more», а не -er.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never use &quot;more&quot; and -er together.</source>
        <comment>new question 18.2: more expensiver</comment>
        <translation>Никогда не используйте «more» и -er вместе.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With &quot;than&quot;, we need the form for comparing: &quot;more expensive than&quot;.</source>
        <comment>new question 18.2: expensive</comment>
        <translation>С «than» нужна сравнительная степень: «more expensive than».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long adjectives use &quot;more&quot; + adjective + &quot;than&quot; to compare two things: &quot;A car is more expensive than a bike.&quot;</source>
        <comment>new question 18.2</comment>
        <translation>Длинные прилагательные образуют сравнительную степень с помощью «more», а после неё идёт «than»: «A car is more expensive than a bike.»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;Most&quot; is for long adjectives (&quot;the most expensive&quot;), not for &quot;bad&quot;.</source>
        <comment>new question 19.1: the most bad</comment>
        <translation>«Most» — для длинных прилагательных («the most expensive»), а не для «bad».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Expensive&quot; is a long adjective, so it takes &quot;the most&quot;, not -est.</source>
        <comment>new question 19.2: the expensivest</comment>
        <translation>«Expensive» — длинное прилагательное, поэтому нужно «the most», а не -est.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Long adjectives use &quot;the most&quot; to compare one thing with all the others: &quot;This is the most expensive room in the hotel.&quot;</source>
        <comment>new question 19.2</comment>
        <translation>Длинные прилагательные образуют превосходную степень с помощью «the most»: «This is the most expensive room in the hotel.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With &quot;be&quot;, &quot;never&quot; goes after the verb: &quot;is never&quot;.</source>
        <comment>new question 20.1: never is</comment>
        <translation>С глаголом «be» слово «never» ставится после него: «is never».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sentence needs a verb: &quot;Anna is never late.&quot;</source>
        <comment>new question 20.1: never</comment>
        <translation>В предложении нужен глагол: «Anna is never late.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words like &quot;always&quot;, &quot;often&quot; and &quot;never&quot; go after &quot;be&quot; but before other verbs: &quot;Anna is never late for school.&quot;</source>
        <comment>new question 20.1</comment>
        <translation>Слова вроде «always», «often» и «never» ставятся после «be», но перед другими глаголами: «Anna is never late for school.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Goes&quot; is for he, she and it, but with &quot;we&quot; the verb has no -s.</source>
        <comment>new question 20.2: often goes</comment>
        <translation>«Goes» — для he, she и it, а с «we» глагол идёт без -s.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words like &quot;always&quot;, &quot;often&quot; and &quot;never&quot; go before the main verb, and with &quot;we&quot; the verb has no -s: &quot;We often go to the cinema on Saturdays.&quot;</source>
        <comment>new question 20.2</comment>
        <translation>Слова вроде «always», «often» и «never» ставятся перед смысловым глаголом, а с «we» глагол идёт без -s: «We often go to the cinema on Saturdays.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;How many&quot; is for things we can count (&quot;How many glasses?&quot;); we cannot count water.</source>
        <comment>new question 21.1: many</comment>
        <translation>«How many» — о том, что можно посчитать («How many glasses?»), а воду посчитать нельзя.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &quot;How much&quot; with things we cannot count, such as water, milk or money: &quot;How much water do you drink every day?&quot;</source>
        <comment>new question 21.1</comment>
        <translation>«How much» используется с тем, что нельзя посчитать, например «water», «milk» или «money»: «How much water do you drink every day?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;How much&quot; is for things we cannot count (&quot;How much milk?&quot;); eggs can be counted.</source>
        <comment>new question 21.2: much</comment>
        <translation>«How much» — о том, что нельзя посчитать («How much milk?»), а яйца посчитать можно.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use &quot;How many&quot; with plural nouns that we can count, such as eggs, apples or people: &quot;How many eggs do we need?&quot;</source>
        <comment>new question 21.2</comment>
        <translation>Используйте «How many» с исчисляемыми существительными во множественном числе, то есть с тем, что можно посчитать, например «eggs», «apples» или «people»: «How many eggs do we need?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Listen!&quot; shows that it is happening now, so we say &quot;Anna is playing&quot;.</source>
        <comment>new question 22.1: plays, like</comment>
        <translation>«Listen!» показывает, что это происходит сейчас, поэтому говорят «Anna is playing».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use am/is/are + -ing for what is happening now (&quot;Anna is playing&quot;), but verbs like &quot;like&quot; and &quot;know&quot; do not normally take it: &quot;I like her music.&quot;</source>
        <comment>new question 22.1</comment>
        <translation>Для того, что происходит сейчас, используйте am/is/are + -ing («Anna is playing»), но глаголы состояния, например «like» и «know», обычно так не употребляются: «I like her music.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>We don&apos;t say &quot;Are you knowing&quot;: &quot;know&quot; does not take &quot;are&quot; + -ing.</source>
        <comment>new question 22.2: Are, knowing</comment>
        <translation>Не говорят «Are you knowing»: «know» не употребляется в форме «are» + -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;do&quot;, use the verb alone, not the -ing form: &quot;Do you know...?&quot;</source>
        <comment>new question 22.2: Do, knowing</comment>
        <translation>После «do» нужен инфинитив без частицы to, а не форма на -ing: «Do you know...?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verbs like &quot;know&quot; and &quot;like&quot; do not normally take &quot;am/is/are&quot; + -ing, even for now, so the question uses &quot;do&quot;: &quot;Do you know that girl?&quot;</source>
        <comment>new question 22.2</comment>
        <translation>Глаголы состояния, например «know» и «like», обычно не употребляются в форме «am/is/are» + -ing, даже когда речь идёт о настоящем моменте, поэтому вопрос строится с «do»: «Do you know that girl?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The -s is already on &quot;does&quot;, so the verb has no -s.</source>
        <comment>new question 23.1: does, works</comment>
        <translation>Окончание -s уже есть в «does», поэтому глагол идёт без -s.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Do&quot; is for I, you, we and they, but &quot;your sister&quot; is &quot;she&quot;.</source>
        <comment>new question 23.1: do, work</comment>
        <translation>«Do» — для I, you, we и they, а «your sister» — это «she».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Does&quot; is only for he, she and it, not for &quot;you&quot;.</source>
        <comment>new question 23.2: Does, have</comment>
        <translation>«Does» — только для he, she и it, а не для «you».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Has&quot; is for he, she and it; after &quot;do&quot;, use &quot;have&quot;.</source>
        <comment>new question 23.2: Do, has</comment>
        <translation>«Has» — для he, she и it; после «do» нужно «have».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Have&quot; is for I, you, we and they, but &quot;Tom&quot; is &quot;he&quot;.</source>
        <comment>new question 24.1: have</comment>
        <translation>«Have» — для I, you, we и they, а «Tom» — это «he».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Have&quot; for things that are part of you, like eyes, does not take &quot;is&quot; + -ing.</source>
        <comment>new question 24.1: is having</comment>
        <translation>«Have» в значении «иметь» (например, о глазах) не употребляется в форме «is» + -ing.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To say what people have, like blue eyes or a car, use &quot;has&quot; or &quot;has got&quot; with he, she or it: &quot;Tom has / has got blue eyes.&quot;</source>
        <comment>new question 24.1</comment>
        <translation>Чтобы сказать, что у кого-то что-то есть (например, голубые глаза или машина), используйте с he, she или it «has» или «has got»: «Tom has / has got blue eyes.» По-русски — «У Тома голубые глаза».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With &quot;got&quot;, the question starts with &quot;Has&quot;, not &quot;Does&quot;: &quot;Has your sister got...?&quot;</source>
        <comment>new question 24.2: Does</comment>
        <translation>С «got» вопрос начинается с «Has», а не с «Does»: «Has your sister got...?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Have&quot; is for I, you, we and they, but &quot;your sister&quot; is &quot;she&quot;.</source>
        <comment>new question 24.2: Have</comment>
        <translation>«Have» — для I, you, we и they, а «your sister» — это «she».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is&quot; does not go with &quot;got&quot; to ask what someone has.</source>
        <comment>new question 24.2: Is</comment>
        <translation>«Is» не употребляется с «got», когда спрашивают, что у кого-то есть.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To make a question with &quot;have got&quot;, put &quot;has&quot; or &quot;have&quot; first; with he, she or it, use &quot;Has&quot;: &quot;Has your sister got a car?&quot;</source>
        <comment>new question 24.2</comment>
        <translation>Чтобы задать вопрос с «have got», поставьте «has» или «have» в начало; с he, she или it нужно «Has»: «Has your sister got a car?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Him&quot; does not show who owns something; for Tom&apos;s bag, we say &quot;his&quot;.</source>
        <comment>new question 25.1: Him</comment>
        <translation>«Him» не показывает, кому что-то принадлежит; о сумке Тома говорят «his».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;He&apos;s&quot; means &quot;he is&quot;: &quot;he is is black&quot; makes no sense.</source>
        <comment>new question 25.1: He&apos;s</comment>
        <translation>«He&apos;s» — это «he is»: «he is is black» не имеет смысла.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;His&quot; can stand alone when no noun follows, like &quot;mine&quot; and &quot;yours&quot;: &quot;His is black&quot; means &quot;His bag is black&quot;.</source>
        <comment>new question 25.1</comment>
        <translation>«His» может стоять без существительного, как «mine» и «yours»: «His is black» значит «His bag is black».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;My&quot; needs a noun after it: &quot;my bike&quot;.</source>
        <comment>new question 25.2: my</comment>
        <translation>После «my» нужно существительное: «my bike».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Me&quot; does not show who owns something; with no noun after it, we say &quot;mine&quot;.</source>
        <comment>new question 25.2: me</comment>
        <translation>«Me» не показывает, кому что-то принадлежит; без существительного говорят «mine».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;I&quot; does not show who owns something; for my bike, we say &quot;mine&quot;.</source>
        <comment>new question 25.2: I</comment>
        <translation>«I» не показывает, кому что-то принадлежит; о моём велосипеде говорят «mine».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &quot;mine&quot;, &quot;yours&quot;, &quot;his&quot;, &quot;hers&quot; and so on when no noun follows: &quot;and mine is blue&quot; means &quot;and my bike is blue&quot;.</source>
        <comment>new question 25.2</comment>
        <translation>«Mine», «yours», «his», «hers» и т. д. используются, когда после них нет существительного: «and mine is blue» значит «and my bike is blue».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Can&quot; never takes &quot;doesn&apos;t&quot;: we say &quot;He can&apos;t&quot;.</source>
        <comment>new question 26.1: doesn&apos;t can</comment>
        <translation>С «can» никогда не используют «doesn&apos;t»: говорят «He can&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Not&quot; goes after &quot;can&quot;, not before it: &quot;cannot&quot;.</source>
        <comment>new question 26.1: not can</comment>
        <translation>«Not» ставится после «can», а не перед ним: «cannot».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Can&quot; does not take &quot;is&quot;: we say &quot;He can&apos;t read&quot;.</source>
        <comment>new question 26.1: isn&apos;t can</comment>
        <translation>С «can» не нужен «is»: говорят «He can&apos;t read».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The negative of &quot;can&quot; is &quot;can&apos;t&quot; or &quot;cannot&quot;, and the verb after it has no &quot;to&quot;: &quot;He can&apos;t read yet.&quot;</source>
        <comment>new question 26.1</comment>
        <translation>Отрицательная форма от «can» — «can&apos;t» или «cannot», а глагол после неё идёт без «to»: «He can&apos;t read yet.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The answer is &quot;Yes, I can&quot;, so the question needs &quot;Can&quot;, not &quot;Do&quot;.</source>
        <comment>new question 26.2: Do</comment>
        <translation>Ответ — «Yes, I can», поэтому в вопросе нужно «Can», а не «Do».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To ask if someone is able to do something, put &quot;can&quot; before the person: &quot;Can you play the guitar?&quot; &quot;Yes, I can.&quot;</source>
        <comment>new question 26.2</comment>
        <translation>Чтобы спросить, умеет ли человек что-то делать, поставьте «can» перед подлежащим: «Can you play the guitar?» «Yes, I can.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Have to&quot; is for I, you, we and they, but &quot;Anna&quot; is &quot;she&quot;.</source>
        <comment>new question 27.1: have to</comment>
        <translation>«Have to» — для I, you, we и they, а «Anna» — это «she».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;must&quot;, use the verb without &quot;to&quot;: &quot;must get up&quot;.</source>
        <comment>new question 27.1: must to</comment>
        <translation>После «must» глагол идёт без «to»: «must get up».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Have to&quot; says that something is necessary; with he, she or it, it is &quot;has to&quot;: &quot;Anna has to get up at six o&apos;clock.&quot;</source>
        <comment>new question 27.1</comment>
        <translation>«Have to» говорит о том, что что-то нужно сделать обязательно; с he, she или it — «has to»: «Anna has to get up at six o&apos;clock.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;must&quot;, use the verb without &quot;to&quot;: &quot;must study&quot;.</source>
        <comment>new question 27.2: must to</comment>
        <translation>После «must» глагол идёт без «to»: «must study».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Has to&quot; is only for he, she and it, not for &quot;I&quot;.</source>
        <comment>new question 27.2: has to</comment>
        <translation>«Has to» — только для he, she и it, а не для «I».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Must&quot; and &quot;have to&quot; both say that something is necessary: &quot;I must / have to study tonight.&quot;</source>
        <comment>new question 27.2</comment>
        <translation>И «must», и «have to» говорят о том, что что-то нужно сделать обязательно: «I must / have to study tonight.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;These&quot; is for more than one thing, but &quot;bag&quot; is one.</source>
        <comment>new question 28.1: these</comment>
        <translation>«These» — для нескольких предметов, а «bag» — один.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Those&quot; is for more than one thing, but &quot;bag&quot; is one.</source>
        <comment>new question 28.1: those</comment>
        <translation>«Those» — для нескольких предметов, а «bag» — один.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Bag&quot; is one thing, and it is near the speaker (&quot;here&quot;), so use &quot;this&quot;: &quot;Is this your bag?&quot;</source>
        <comment>new question 28.1</comment>
        <translation>«Bag» — один предмет, и он рядом с говорящим («here»), поэтому нужно «this»: «Is this your bag?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;That&quot; is for one thing, but &quot;flowers&quot; is plural.</source>
        <comment>new question 28.2: That</comment>
        <translation>«That» — для одного предмета, а «flowers» — множественное число.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;These&quot; is for things near you, but the flowers are &quot;over there&quot;.</source>
        <comment>new question 28.2: These</comment>
        <translation>«These» — о том, что рядом, а цветы — «over there» (вон там).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;This&quot; is for one thing near you, but &quot;flowers&quot; is plural.</source>
        <comment>new question 28.2: This</comment>
        <translation>«This» — для одного предмета рядом, а «flowers» — множественное число.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Flowers&quot; is plural, and &quot;over there&quot; means far from the speaker, so use &quot;those&quot;: &quot;Those flowers over there are beautiful.&quot;</source>
        <comment>new question 28.2</comment>
        <translation>«Flowers» — множественное число, а «over there» значит «вон там, далеко от говорящего», поэтому нужно «those»: «Those flowers over there are beautiful.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Went&quot; is the past, but &quot;next weekend&quot; is in the future.</source>
        <comment>new question 29.1: went</comment>
        <translation>«Went» — прошедшее время, а «next weekend» — это будущее.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Going&quot; needs &quot;are&quot; before it: &quot;We are going.&quot;</source>
        <comment>new question 29.1: going</comment>
        <translation>Перед «going» нужно «are»: «We are going.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For future plans, use the present continuous (&quot;We are going to Paris&quot;) or &quot;be going to&quot; (&quot;We are going to go to Paris&quot;).</source>
        <comment>new question 29.1</comment>
        <translation>Для планов на будущее используйте Present Continuous («We are going to Paris») или «be going to» («We are going to go to Paris»).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>After &quot;enjoy&quot;, the verb needs -ing: &quot;enjoy going&quot;.</source>
        <comment>new question 30.1: go</comment>
        <translation>После «enjoy» глагол ставится в форме на -ing: «enjoy going».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Enjoy&quot; is not like &quot;like&quot;: after it, use the -ing form, not &quot;to&quot;.</source>
        <comment>new question 30.1: to go</comment>
        <translation>В отличие от «like», после «enjoy» нужна форма на -ing, а не «to» + глагол.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;enjoy&quot;, the verb never takes -s.</source>
        <comment>new question 30.1: goes</comment>
        <translation>После «enjoy» глагол никогда не получает -s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;enjoy&quot;, use the -ing form of the verb: &quot;We enjoy going for long walks at the weekend.&quot;</source>
        <comment>new question 30.1</comment>
        <translation>После «enjoy» глагол ставится в форме на -ing: «We enjoy going for long walks at the weekend.»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After &quot;like&quot;, the verb never takes -s.</source>
        <comment>new question 30.2: gets</comment>
        <translation>После «like» глагол никогда не получает -s.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Got&quot; is the past; it does not follow &quot;like&quot;.</source>
        <comment>new question 30.2: got</comment>
        <translation>«Got» — прошедшее время; после «like» такая форма не ставится.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;like&quot; we can use the -ing form or &quot;to&quot; + verb: &quot;Anna doesn&apos;t like getting up early&quot; and &quot;Anna doesn&apos;t like to get up early&quot; are both correct.</source>
        <comment>new question 30.2</comment>
        <translation>После «like» можно использовать форму на -ing или «to» + глагол: «Anna doesn&apos;t like getting up early» и «Anna doesn&apos;t like to get up early» — оба варианта правильные.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Both&quot; means &quot;the two together&quot; and takes a plural verb: &quot;both of them are&quot;.</source>
        <comment>new question 31.1: both</comment>
        <translation>«Both» значит «оба», и после него глагол стоит во множественном числе: «both of them are».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a positive sentence, &quot;either of them&quot; means &quot;one or the other, it doesn&apos;t matter&quot;, which does not fit after &quot;but&quot;.</source>
        <comment>new question 31.1: either</comment>
        <translation>В утвердительном предложении «either of them» значит «любой из двух», а после «but» такой смысл не подходит.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Neither of&quot; means &quot;not one and not the other&quot; when we talk about two, and it takes a singular verb here: &quot;neither of them is working&quot;.</source>
        <comment>new question 31.1</comment>
        <translation>«Neither of» значит «ни тот, ни другой», когда речь идёт о двух, и здесь после него глагол стоит в единственном числе: «neither of them is working». По-русски «ни один не работает» — с «не», а по-английски отрицание уже есть в «neither».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Neither&quot; is already negative, so the verb after it is positive: &quot;Neither of my parents speaks French.&quot;</source>
        <comment>new question 31.2: Neither of my parents don&apos;t speak French.</comment>
        <translation>«Neither» уже содержит отрицание, поэтому глагол после него стоит в утвердительной форме, хотя по-русски — «никто из них не говорит».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before &quot;my parents&quot; we need &quot;of&quot;: &quot;neither of my parents&quot;.</source>
        <comment>new question 31.2: Neither my parents speaks French.</comment>
        <translation>Перед «my parents» нужно «of»: «neither of my parents».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;No&quot; cannot go before &quot;of&quot;; for two people we say &quot;neither of&quot;.</source>
        <comment>new question 31.2: No of my parents speaks French.</comment>
        <translation>«No» не ставится перед «of»; о двух людях говорят «neither of».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For two people, &quot;neither of&quot; means &quot;not one and not the other&quot;. It is already negative, so the verb is positive: &quot;Neither of my parents speaks French.&quot;</source>
        <comment>new question 31.2</comment>
        <translation>Когда речь идёт о двух людях, «neither of» значит «ни тот, ни другой». Отрицание в нём уже есть, поэтому глагол стоит в утвердительной форме: «Neither of my parents speaks French.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We never say &quot;afraid from&quot;: the thing that frightens you comes after &quot;of&quot;.</source>
        <comment>new question 32.1: from</comment>
        <translation>«Afraid from» не говорят: то, чего боятся, ставится после «of».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We say &quot;keen on&quot; something we like, but &quot;afraid of&quot; something that frightens us.</source>
        <comment>new question 32.1: on</comment>
        <translation>Говорят «keen on» о том, что нравится, но «afraid of» о том, чего боятся.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The adjective &quot;afraid&quot; is followed by &quot;of&quot; and then the thing that frightens you: &quot;afraid of dogs&quot;, &quot;afraid of the dark&quot;.</source>
        <comment>new question 32.1</comment>
        <translation>После прилагательного «afraid» идёт предлог «of», а за ним то, чего боятся: «afraid of dogs», «afraid of the dark». По-русски — «боится собак», без предлога.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For skills, &quot;good&quot; is followed by &quot;at&quot;, and a verb after a preposition takes the -ing form: &quot;Sam is very good at drawing pictures.&quot;</source>
        <comment>new question 32.2</comment>
        <translation>Когда речь идёт об умениях, после «good» идёт предлог «at», а глагол после предлога принимает форму на -ing: «Sam is very good at drawing pictures.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Is having&quot; is the present, but the story is in the past (&quot;rang&quot;).</source>
        <comment>new question 33.1: is having, rang</comment>
        <translation>«Is having» — настоящее время, а рассказ идёт о прошлом («rang»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Rings&quot; is the present, but the story is in the past (&quot;was having&quot;).</source>
        <comment>new question 33.1: was having, rings</comment>
        <translation>«Rings» — настоящее время, а рассказ идёт о прошлом («was having»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the past continuous (was/were + -ing) for a longer action in progress and the past simple for short actions during it: &quot;While Kate was having a shower, her phone rang twice.&quot;</source>
        <comment>new question 33.1</comment>
        <translation>Используйте Past Continuous (was/were + -ing) для более долгого действия, которое шло в тот момент, и Past Simple для коротких действий на его фоне: «While Kate was having a shower, her phone rang twice.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Was&quot; goes with I, he, she and it, but &quot;the children&quot; is plural (= they).</source>
        <comment>new question 33.2: was playing, started</comment>
        <translation>«Was» употребляется с I, he, she и it, а «the children» — множественное число (= they).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Are playing&quot; is the present, but the story is in the past (&quot;started&quot;).</source>
        <comment>new question 33.2: are playing, started</comment>
        <translation>«Are playing» — настоящее время, а рассказ идёт о прошлом («started»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Playing&quot; needs &quot;were&quot; before it.</source>
        <comment>new question 33.2: playing, started</comment>
        <translation>Перед «playing» нужно «were».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the past continuous for a longer action in progress and the past simple for a short action that interrupts it: &quot;The children were playing when it started to rain.&quot;</source>
        <comment>new question 33.2</comment>
        <translation>Используйте Past Continuous для более долгого действия, которое шло в тот момент, и Past Simple для короткого действия, которое его прерывает: «The children were playing when it started to rain.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Ago&quot; needs a time before it (&quot;two hours ago&quot;) and goes with the past simple.</source>
        <comment>new question 34.1: ago</comment>
        <translation>Перед «ago» нужно указать время («two hours ago»), и с ним используют Past Simple.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Already&quot; is for something that has happened, usually in positive sentences: &quot;I&apos;ve already finished.&quot;</source>
        <comment>new question 34.1: already</comment>
        <translation>«Already» — о том, что уже случилось, обычно в утвердительных предложениях: «I&apos;ve already finished.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Just&quot; goes before the past participle (&quot;I&apos;ve just finished&quot;); it does not end a negative like this.</source>
        <comment>new question 34.1: just</comment>
        <translation>«Just» ставится перед причастием прошедшего времени («I&apos;ve just finished»); им не заканчивают такое отрицание.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In present perfect negatives and questions, &quot;yet&quot; goes at the end and means &quot;up to now&quot;: &quot;I haven&apos;t finished my homework yet.&quot;</source>
        <comment>new question 34.1</comment>
        <translation>В отрицательных предложениях и вопросах во времени Present Perfect слово «yet» ставится в конце и означает «к настоящему моменту» (в отрицании переводится как «ещё»): «I haven&apos;t finished my homework yet.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Yet&quot; is for questions and negatives and goes at the end: &quot;We haven&apos;t bought them yet.&quot;</source>
        <comment>new question 34.2: yet</comment>
        <translation>«Yet» употребляется в вопросах и отрицаниях и ставится в конце: «We haven&apos;t bought them yet.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Ago&quot; follows a time (&quot;two days ago&quot;) and goes with the past simple, not with &quot;we&apos;ve&quot;.</source>
        <comment>new question 34.2: ago</comment>
        <translation>«Ago» ставится после указания времени («two days ago») и употребляется с Past Simple, а не с «we&apos;ve».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Already&quot; and &quot;just&quot; go between &quot;have&quot; and the past participle: &quot;We&apos;ve already bought the tickets&quot; (before now) and &quot;We&apos;ve just bought the tickets&quot; (a moment ago).</source>
        <comment>new question 34.2</comment>
        <translation>«Already» и «just» ставятся между «have» и причастием прошедшего времени: «We&apos;ve already bought the tickets» (уже купили) и «We&apos;ve just bought the tickets» (только что купили).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The present simple &quot;I get&quot; is not used for an offer made at this moment: we say &quot;I&apos;ll get&quot;.</source>
        <comment>new question 35.1: get</comment>
        <translation>Present Simple («I get») не используют для предложения помощи, сделанного прямо сейчас: говорят «I&apos;ll get».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Got&quot; is the past, but the offer is about what you are going to do next.</source>
        <comment>new question 35.1: got</comment>
        <translation>«Got» — прошедшее время, а предлагают то, что сделают сейчас.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Getting&quot; needs &quot;am&quot; before it, and an offer made at this moment takes &quot;will&quot;.</source>
        <comment>new question 35.1: getting</comment>
        <translation>Перед «getting» нужно «am», а для предложения помощи прямо в момент речи нужно «will».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;will&quot; for an offer or a decision made at the moment of speaking: &quot;Sit down and I&apos;ll get you a glass of water.&quot;</source>
        <comment>new question 35.1</comment>
        <translation>Используйте «will» для предложения помочь или решения, которые возникают прямо в момент речи: «Sit down and I&apos;ll get you a glass of water.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;I&apos;m answer&quot; is not a verb form: &quot;am&quot; cannot go before &quot;answer&quot;.</source>
        <comment>new question 35.2: I&apos;m</comment>
        <translation>«I&apos;m answer» — такой формы глагола нет: «am» не ставится перед «answer».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The present simple &quot;I answer&quot; is not used for a decision made at this moment.</source>
        <comment>new question 35.2: I</comment>
        <translation>Present Simple («I answer») не используют для решения, принятого прямо в момент речи.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Going&quot; needs &quot;to&quot; (&quot;I&apos;m going to&quot;), and it is for plans made before, not for a decision made now.</source>
        <comment>new question 35.2: I&apos;m going</comment>
        <translation>После «going» нужно «to» («I&apos;m going to»), и так говорят о заранее намеченных планах, а не о решении, принятом сейчас.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You decide to answer the phone at the moment of speaking, so use &quot;will&quot;: &quot;OK, I&apos;ll answer it.&quot;</source>
        <comment>new question 35.2</comment>
        <translation>Решение ответить на звонок принимается прямо в момент речи, поэтому нужно «will»: «OK, I&apos;ll answer it.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;if&quot;, do not use &quot;will&quot; for the future: &quot;If you leave now...&quot;</source>
        <comment>new question 36.1: will leave</comment>
        <translation>После «if» не используйте «will» для будущего, хотя по-русски здесь будущее время («если выйдешь сейчас»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Leaves&quot; is for he, she and it, but the subject here is &quot;you&quot;.</source>
        <comment>new question 36.1: leaves</comment>
        <translation>«Leaves» — для he, she и it, а здесь подлежащее «you».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In the first conditional, use the present simple after &quot;if&quot; and &quot;will&quot; in the other part: &quot;If you leave now, you&apos;ll catch the bus.&quot;</source>
        <comment>new question 36.1</comment>
        <translation>В условных предложениях первого типа (First Conditional) после «if» используйте Present Simple, а в другой части — «will»: «If you leave now, you&apos;ll catch the bus.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Went&quot; is the past, but Sunday is in the future.</source>
        <comment>new question 36.2: went</comment>
        <translation>«Went» — прошедшее время, а воскресенье ещё впереди.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Would&quot; is for situations that are not real, with a past form after &quot;if&quot;; &quot;is good&quot; needs &quot;will&quot;.</source>
        <comment>new question 36.2: would go</comment>
        <translation>«Would» — для нереальных ситуаций, и тогда после «if» стоит форма прошедшего времени; с «is good» нужно «will».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;will&quot;, use the verb without -ing: &quot;will go&quot;.</source>
        <comment>new question 36.2: will going</comment>
        <translation>После «will» идёт инфинитив без частицы to, а не форма на -ing: «will go».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &quot;if&quot; part has the present simple (&quot;is good&quot;) for a real possibility in the future, so the other part has &quot;will&quot;: &quot;We will go to the beach if the weather is good.&quot;</source>
        <comment>new question 36.2</comment>
        <translation>В части с «if» стоит Present Simple («is good») — это реальная возможность в будущем, поэтому в другой части нужно «will»: «We will go to the beach if the weather is good.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With &quot;would&quot; in the other part, the &quot;if&quot; part needs a past form: &quot;If I had&quot;.</source>
        <comment>new question 37.1: have, would</comment>
        <translation>Если в другой части стоит «would», то в части с «if» нужна форма прошедшего времени: «If I had».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We don&apos;t use &quot;would&quot; in the &quot;if&quot; part here.</source>
        <comment>new question 37.1: would have, would</comment>
        <translation>Здесь в части с «if» не используют «would», хотя по-русски «бы» стоит в обеих частях.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For something that is not real now, use a past form after &quot;if&quot; and &quot;would&quot; in the other part: &quot;If I had more free time, I would learn to play the guitar.&quot;</source>
        <comment>new question 37.1</comment>
        <translation>Для нереальной ситуации в настоящем используйте в части с «if» форму прошедшего времени, а в другой части — «would»: «If I had more free time, I would learn to play the guitar.» (По-русски: «Если бы у меня было больше времени...»)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With &quot;wouldn&apos;t&quot; in the other part, the &quot;if&quot; part needs a past form: &quot;If I were you&quot;.</source>
        <comment>new question 37.2: If I am you, I wouldn&apos;t drink so much coffee.</comment>
        <translation>Если в другой части стоит «wouldn&apos;t», то в части с «if» нужна форма прошедшего времени: «If I were you».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We don&apos;t use &quot;would&quot; after &quot;if&quot; here: &quot;If I were you&quot;.</source>
        <comment>new question 37.2: If I would be you, I wouldn&apos;t drink so much coffee.</comment>
        <translation>Здесь после «if» не используют «would»: «If I were you».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;If I were you&quot;, the advice needs &quot;would&quot;: &quot;I wouldn&apos;t drink&quot;.</source>
        <comment>new question 37.2: If I were you, I don&apos;t drink so much coffee.</comment>
        <translation>После «If I were you» в совете нужно «would»: «I wouldn&apos;t drink».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To give advice, we say &quot;If I were you, I would(n&apos;t) ...&quot;: &quot;were&quot; in the &quot;if&quot; part, also with &quot;I&quot;, and &quot;would&quot; in the other part.</source>
        <comment>new question 37.2</comment>
        <translation>Чтобы дать совет, говорят «If I were you, I would(n&apos;t) ...» («На вашем месте я бы (не) ...»): в части с «if» стоит «were», причём и с «I», а в другой части — «would».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Cheese makes&quot; would mean that cheese itself makes something.</source>
        <comment>new question 38.1: makes</comment>
        <translation>«Cheese makes» означало бы, что сыр сам что-то делает.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Made&quot; needs &quot;is&quot; before it: &quot;Cheese is made.&quot;</source>
        <comment>new question 38.1: made</comment>
        <translation>Перед «made» нужно «is»: «Cheese is made.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Cheese&quot; is uncountable and takes a singular verb, so it is &quot;is made&quot;, not &quot;are made&quot;.</source>
        <comment>new question 38.1: are made</comment>
        <translation>«Cheese» — неисчисляемое существительное, и глагол с ним стоит в единственном числе: «is made», а не «are made».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the passive (am/is/are + past participle) to say what happens to something: people make cheese from milk, so &quot;Cheese is made from milk.&quot;</source>
        <comment>new question 38.1</comment>
        <translation>Используйте страдательный залог (am/is/are + причастие прошедшего времени), чтобы сказать, что происходит с предметом: «people make cheese from milk» превращается в «Cheese is made from milk.» По-русски здесь обычно говорят без подлежащего («сыр делают из молока»), а по-английски нужен страдательный залог.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;These cars build&quot; would mean that the cars themselves build something.</source>
        <comment>new question 38.2: These cars build in Germany.</comment>
        <translation>«These cars build» означало бы, что машины сами что-то строят.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;are&quot;, the passive needs the past participle &quot;built&quot;, not &quot;build&quot;.</source>
        <comment>new question 38.2: These cars are build in Germany.</comment>
        <translation>В страдательном залоге после «are» нужно причастие прошедшего времени «built», а не «build».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Are building&quot; would mean that the cars themselves are building something.</source>
        <comment>new question 38.2: These cars are building in Germany.</comment>
        <translation>«Are building» означало бы, что машины сами сейчас что-то строят.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both are correct: the passive &quot;These cars are built in Germany&quot; (are + past participle) and &quot;They build these cars in Germany&quot;, where &quot;they&quot; means people in general.</source>
        <comment>new question 38.2</comment>
        <translation>Оба варианта правильные: страдательный залог «These cars are built in Germany» (are + причастие прошедшего времени) и «They build these cars in Germany», где «they» значит «люди вообще». По-русски: «Эти машины делают в Германии».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Don&apos;t cut you&quot; is wrong: the person who cuts and the person who gets hurt are the same (&quot;you&quot;).</source>
        <comment>new question 39.1: you</comment>
        <translation>«Don&apos;t cut you» — неверно: тот, кто режет, и тот, кто может порезаться, — один и тот же человек («you»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Your&quot; needs a noun after it: &quot;Don&apos;t cut your finger.&quot;</source>
        <comment>new question 39.1: your</comment>
        <translation>После «your» нужно существительное: «Don&apos;t cut your finger.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We speak to Tom as &quot;you&quot;, so the pronoun is &quot;yourself&quot;, not &quot;himself&quot;.</source>
        <comment>new question 39.1: himself</comment>
        <translation>К Тому обращаются на «you», поэтому нужно «yourself», а не «himself».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When the subject does the action to itself, we use a reflexive pronoun. In an order to one person, the subject is &quot;you&quot;: &quot;Don&apos;t cut yourself with it.&quot;</source>
        <comment>new question 39.1</comment>
        <translation>Когда подлежащее совершает действие над самим собой, используется возвратное местоимение. В просьбе или приказе, обращённых к одному человеку, подлежащее — «you»: «Don&apos;t cut yourself with it.» (По-русски: «Не порежься».)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;We enjoyed us&quot; is wrong: &quot;we&quot; and the object are the same people.</source>
        <comment>new question 39.2: us</comment>
        <translation>«We enjoyed us» — неверно: «we» и дополнение — это одни и те же люди.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;We&quot; is more than one person, so the form ends in -selves: &quot;ourselves&quot;.</source>
        <comment>new question 39.2: ourself</comment>
        <translation>«We» — это несколько человек, поэтому нужна форма на -selves: «ourselves».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Themselves&quot; is for &quot;they&quot;, not for &quot;we&quot;.</source>
        <comment>new question 39.2: themselves</comment>
        <translation>«Themselves» — для «they», а не для «we».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Enjoy&quot; needs an object, and when we mean &quot;have a good time&quot;, the object is a reflexive pronoun: &quot;We really enjoyed ourselves.&quot;</source>
        <comment>new question 39.2</comment>
        <translation>После «enjoy» нужно дополнение, и когда речь о том, что мы хорошо провели время, это возвратное местоимение: «We really enjoyed ourselves.» (По-русски: «Мы отлично провели время».)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Who&quot; is for people, not for things like keys.</source>
        <comment>new question 40.1: who</comment>
        <translation>«Who» — для людей, а не для предметов, таких как ключи, хотя по-русски в обоих случаях «которые».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;What&quot; cannot follow a noun to start a relative clause.</source>
        <comment>new question 40.1: what</comment>
        <translation>«What» не может стоять после существительного и начинать определительное придаточное.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In relative clauses, use &quot;which&quot; or &quot;that&quot; for things: &quot;the keys which/that were on the kitchen table&quot;.</source>
        <comment>new question 40.1</comment>
        <translation>В определительных придаточных для предметов используйте «which» или «that»: «the keys which/that were on the kitchen table».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Which&quot; is for things and animals, not for people like &quot;the man&quot;.</source>
        <comment>new question 40.2: The man which sold me this phone was very kind.</comment>
        <translation>«Which» — для предметов и животных, а не для людей, таких как «the man».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Who&quot; is already the subject of &quot;sold&quot;, so we do not add &quot;he&quot;.</source>
        <comment>new question 40.2: The man who he sold me this phone was very kind.</comment>
        <translation>«Who» здесь уже подлежащее при глаголе «sold», поэтому «he» не добавляют.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For people, a relative clause starts with &quot;who&quot; or &quot;that&quot;: &quot;The man who/that sold me this phone was very kind.&quot;</source>
        <comment>new question 40.2</comment>
        <translation>Для людей определительное придаточное начинается с «who» или «that»: «The man who/that sold me this phone was very kind.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Enjoy&quot; is followed by the -ing form, not by &quot;to&quot; + verb.</source>
        <comment>new question 41.1: to listen</comment>
        <translation>После «enjoy» идёт форма на -ing, а не «to» + глагол.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Enjoy listen&quot; is not English: the second verb needs -ing.</source>
        <comment>new question 41.1: listen</comment>
        <translation>«Enjoy listen» по-английски не говорят: второму глаголу нужно окончание -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;enjoy&quot;, the second verb is never in the past.</source>
        <comment>new question 41.1: listened</comment>
        <translation>После «enjoy» второй глагол никогда не стоит в прошедшем времени.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some verbs, like &quot;enjoy&quot;, are followed only by the -ing form, never by &quot;to&quot; + verb: &quot;I enjoy listening to music.&quot;</source>
        <comment>new question 41.1</comment>
        <translation>После некоторых глаголов, например «enjoy», идёт только форма на -ing, но не «to» + глагол: «I enjoy listening to music.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Begin learn&quot; is not English: the second verb needs &quot;to&quot; or -ing.</source>
        <comment>new question 41.2: learn</comment>
        <translation>«Begin learn» по-английски не говорят: второму глаголу нужно «to» или -ing.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;begin&quot;, the second verb is never in the past, even in a question with &quot;did&quot;.</source>
        <comment>new question 41.2: learnt</comment>
        <translation>После «begin» второй глагол никогда не стоит в прошедшем времени, даже в вопросе с «did».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Begin&quot;, like &quot;start&quot;, can be followed by the to-infinitive or the -ing form with the same meaning, so &quot;begin to learn&quot; and &quot;begin learning&quot; are both correct.</source>
        <comment>new question 41.2</comment>
        <translation>После «begin», как и после «start», можно использовать инфинитив с частицей to или форму на -ing, смысл от этого не меняется, поэтому «begin to learn» и «begin learning» — оба варианта правильные.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;He&apos;s been to work&quot; means he went and came back, but he isn&apos;t here.</source>
        <comment>new question 42.1: been</comment>
        <translation>«He&apos;s been to work» значит, что он сходил на работу и вернулся, а его здесь нет.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Went&quot; is the past simple; it cannot follow &quot;he&apos;s&quot; (= he has).</source>
        <comment>new question 42.1: went</comment>
        <translation>«Went» — это Past Simple; после «he&apos;s» (= he has) такая форма не ставится.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;he&apos;s&quot; (= he has), we need the past participle, not &quot;go&quot;.</source>
        <comment>new question 42.1: go</comment>
        <translation>После «he&apos;s» (= he has) нужно причастие прошедшего времени, а не «go».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;He&apos;s gone to work&quot; means he went there and is there now, so he isn&apos;t at home: he&apos;ll be back at six.</source>
        <comment>new question 42.1</comment>
        <translation>«He&apos;s gone to work» значит, что он ушёл на работу и сейчас находится там, поэтому дома его нет: он вернётся в шесть.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;I&apos;ve gone&quot; would mean I am at the dentist&apos;s now, but I am here talking about it.</source>
        <comment>new question 42.2: gone</comment>
        <translation>«I&apos;ve gone» значило бы, что я сейчас у зубного врача, а я уже здесь и рассказываю об этом.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Went&quot; is the past simple; it cannot follow &quot;I&apos;ve&quot; (= I have).</source>
        <comment>new question 42.2: went</comment>
        <translation>«Went» — это Past Simple; после «I&apos;ve» (= I have) такая форма не ставится.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;I&apos;ve been to the dentist&quot; means I went there and came back, so now I can say that my tooth feels better.</source>
        <comment>new question 42.2</comment>
        <translation>«I&apos;ve been to the dentist» значит, что я сходил к зубному врачу и вернулся, поэтому теперь могу сказать, что зуб болит гораздо меньше.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Don&apos;t have to&quot; means &quot;it is not necessary&quot;, but a secret is something you are not allowed to tell.</source>
        <comment>new question 43.1: don&apos;t have to</comment>
        <translation>«Don&apos;t have to» значит «нет необходимости», а секрет рассказывать нельзя.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the negative, &quot;not&quot; comes after &quot;must&quot;: &quot;must not&quot; or &quot;mustn&apos;t&quot;.</source>
        <comment>new question 43.1: not must</comment>
        <translation>В отрицании «not» ставится после «must»: «must not» или «mustn&apos;t».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Mustn&apos;t&quot; means &quot;it is not allowed&quot; or &quot;don&apos;t do it&quot;: it&apos;s a secret, so you mustn&apos;t tell anyone.</source>
        <comment>new question 43.1</comment>
        <translation>«Mustn&apos;t» значит «нельзя» или «не делай этого»: это секрет, поэтому никому рассказывать нельзя.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With &quot;Lisa&quot; (= she), we use &quot;doesn&apos;t&quot;, not &quot;don&apos;t&quot;.</source>
        <comment>new question 43.2: don&apos;t have to</comment>
        <translation>С «Lisa» (= she) нужно «doesn&apos;t», а не «don&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Mustn&apos;t&quot; means &quot;it is not allowed&quot;, but getting up early on Saturday is only not necessary.</source>
        <comment>new question 43.2: mustn&apos;t</comment>
        <translation>«Mustn&apos;t» значит «нельзя», а рано вставать в субботу просто не обязательно.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The negative of &quot;have to&quot; uses &quot;doesn&apos;t&quot;, not &quot;hasn&apos;t&quot;.</source>
        <comment>new question 43.2: hasn&apos;t to</comment>
        <translation>Отрицание от «have to» строится с «doesn&apos;t», а не с «hasn&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Doesn&apos;t have to&quot; means &quot;it is not necessary&quot;: tomorrow is Saturday, so Lisa doesn&apos;t need to get up early.</source>
        <comment>new question 43.2</comment>
        <translation>«Doesn&apos;t have to» значит «нет необходимости»: завтра суббота, поэтому Лизе не нужно рано вставать.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Know&quot; is the present, but ten years up to now needs the present perfect.</source>
        <comment>new question 44.1: know</comment>
        <translation>«Know» — настоящее время, а для периода в десять лет, который длится до сих пор, нужен Present Perfect, хотя по-русски — «знаем».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Know&quot; does not normally take &quot;am/is/are&quot; + -ing, and a period up to now needs &quot;have known&quot;.</source>
        <comment>new question 44.1: are knowing</comment>
        <translation>«Know» обычно не употребляется в форме «am/is/are» + -ing, а для периода до настоящего момента нужно «have known».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;have&quot;, we need the past participle &quot;known&quot;, not &quot;know&quot;.</source>
        <comment>new question 44.1: have know</comment>
        <translation>После «have» нужно причастие прошедшего времени «known», а не «know».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For a situation that started in the past and continues now, use the present perfect, with &quot;for&quot; and a period of time: &quot;We have known each other for ten years.&quot;</source>
        <comment>new question 44.1</comment>
        <translation>Для ситуации, которая началась в прошлом и продолжается сейчас, используйте Present Perfect с «for» и периодом времени: «We have known each other for ten years.» По-русски здесь настоящее время («знаем друг друга десять лет»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;For&quot; goes with a period (&quot;for three years&quot;); a point in time like 2015 takes &quot;since&quot;.</source>
        <comment>new question 44.2: She has worked at the hospital for 2015.</comment>
        <translation>«For» употребляется с периодом («for three years»), а с моментом времени, таким как 2015 год, нужно «since».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;She works&quot; is the present, but from 2015 up to now needs the present perfect.</source>
        <comment>new question 44.2: She works at the hospital since 2015.</comment>
        <translation>«She works» — настоящее время, а для периода с 2015 года до настоящего времени нужен Present Perfect, хотя по-русски — «работает».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Since&quot; goes with a point in time (&quot;since 2015&quot;); a period takes &quot;for&quot;.</source>
        <comment>new question 44.2: She has worked at the hospital since three years.</comment>
        <translation>«Since» употребляется с моментом времени («since 2015»), а с периодом нужно «for».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For a situation from the past up to now, use the present perfect with &quot;for&quot; + a period (&quot;for three years&quot;) or &quot;since&quot; + the time it started (&quot;since 2015&quot;).</source>
        <comment>new question 44.2</comment>
        <translation>Для ситуации, которая длится с прошлого до настоящего времени, используйте Present Perfect с «for» + период («for three years») или «since» + момент, когда она началась («since 2015»).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Do&quot; is the present, but the question is about when you were a child.</source>
        <comment>new question 45.1: Do</comment>
        <translation>«Do» — настоящее время, а вопрос о том времени, когда вы были ребёнком.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions with &quot;use to&quot; are made with &quot;did&quot;, not with &quot;were&quot;.</source>
        <comment>new question 45.1: Were</comment>
        <translation>Вопросы с «use to» строятся с «did», а не с «were».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Are&quot; is a present form of &quot;be&quot;; questions with &quot;use to&quot; are made with &quot;did&quot;.</source>
        <comment>new question 45.1: Are</comment>
        <translation>«Are» — форма глагола «be» в настоящем времени, а вопросы с «use to» строятся с «did».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions with &quot;used to&quot; are made with &quot;did&quot;, and then it is &quot;use to&quot; without -d: &quot;Did you use to live in a village?&quot;</source>
        <comment>new question 45.1</comment>
        <translation>Вопросы с «used to» строятся с «did», и тогда пишется «use to» без -d: «Did you use to live in a village?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Use to&quot; is only correct after &quot;did&quot; or &quot;didn&apos;t&quot;: &quot;There didn&apos;t use to be...&quot;</source>
        <comment>new question 45.2: use to</comment>
        <translation>«Use to» правильно только после «did» или «didn&apos;t»: «There didn&apos;t use to be...»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;Too&quot; goes before the adjective (&quot;too small&quot;), not after it.</source>
        <comment>new question 46.1: too</comment>
        <translation>«Too» ставится перед прилагательным («too small»), а не после него.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Very&quot; goes before the adjective (&quot;very big&quot;), never after it.</source>
        <comment>new question 46.1: very</comment>
        <translation>«Very» ставится перед прилагательным («very big»), а не после него.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So&quot; goes before the adjective (&quot;so big&quot;), never after it.</source>
        <comment>new question 46.1: so</comment>
        <translation>«So» ставится перед прилагательным («so big»), а не после него.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Enough&quot; comes after an adjective and can be followed by &quot;for&quot; + noun: &quot;The box isn&apos;t big enough for all these books.&quot;</source>
        <comment>new question 46.1</comment>
        <translation>«Enough» ставится после прилагательного (не так, как в русском «достаточно большая»), и после него может идти «for» + существительное: «The box isn&apos;t big enough for all these books.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Enough&quot; comes after the adjective: &quot;old enough&quot;.</source>
        <comment>new question 46.2: Is your sister enough old to go to school?</comment>
        <translation>«Enough» ставится после прилагательного: «old enough».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before a verb we use &quot;to&quot;, not &quot;for&quot;: &quot;old enough to go&quot;.</source>
        <comment>new question 46.2: Is your sister old enough for go to school?</comment>
        <translation>Перед глаголом нужно «to», а не «for»: «old enough to go».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;old enough&quot;, the verb needs &quot;to&quot;: &quot;old enough to go&quot;.</source>
        <comment>new question 46.2: Is your sister old enough go to school?</comment>
        <translation>После «old enough» перед глаголом нужно «to»: «old enough to go».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Enough&quot; comes after an adjective and is followed by &quot;to&quot; + verb: &quot;Is your sister old enough to go to school?&quot;</source>
        <comment>new question 46.2</comment>
        <translation>«Enough» ставится после прилагательного, а после него идёт «to» + глагол: «Is your sister old enough to go to school?»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Hasn&apos;t she&quot; is negative, but a negative sentence takes a positive tag.</source>
        <comment>new question 47.1: hasn&apos;t she</comment>
        <translation>«Hasn&apos;t she» — отрицание, а после отрицательного предложения разделительный вопрос (question tag) должен быть утвердительным.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sentence uses &quot;has&quot; (&quot;hasn&apos;t got&quot;), not &quot;do&quot;, so the tag uses &quot;has&quot;.</source>
        <comment>new question 47.1: does she</comment>
        <translation>В предложении есть «has» («hasn&apos;t got»), а не «do», поэтому в разделительном вопросе (question tag) нужно «has».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sentence uses &quot;has&quot;, not &quot;be&quot;, so the tag cannot use &quot;is&quot;.</source>
        <comment>new question 47.1: is she</comment>
        <translation>В предложении есть «has», а не «be», поэтому в разделительном вопросе (question tag) не может быть «is».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The question tag repeats the helping verb of the sentence (&quot;has&quot; from &quot;hasn&apos;t got&quot;) and turns negative into positive: &quot;Anna hasn&apos;t got a car, has she?&quot;</source>
        <comment>new question 47.1</comment>
        <translation>Разделительный вопрос (question tag) повторяет вспомогательный глагол предложения («has» из «hasn&apos;t got») и меняет отрицание на утверждение: «Anna hasn&apos;t got a car, has she?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sentence uses &quot;was&quot;, not &quot;did&quot;, so the tag uses &quot;was&quot;.</source>
        <comment>new question 47.2: didn&apos;t it</comment>
        <translation>В предложении есть «was», а не «did», поэтому в разделительном вопросе (question tag) нужно «was».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no &quot;had&quot; in the sentence; the verb is &quot;was&quot;.</source>
        <comment>new question 47.2: hadn&apos;t it</comment>
        <translation>В предложении нет «had»: глагол здесь — «was».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After a positive sentence, the question tag is negative and repeats the verb and subject: &quot;was&quot; and &quot;it&quot;, so &quot;It was a great party, wasn&apos;t it?&quot;</source>
        <comment>new question 47.2</comment>
        <translation>После утвердительного предложения разделительный вопрос (question tag) ставится в отрицательной форме и повторяет глагол и подлежащее — «was» и «it»: «It was a great party, wasn&apos;t it?»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Than&quot; goes with forms like &quot;heavier&quot;: &quot;heavier than mine&quot;.</source>
        <comment>new question 48.1: as, than</comment>
        <translation>«Than» употребляется с формами вроде «heavier»: «heavier than mine».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;More&quot; does not go with &quot;as&quot;, and with a short adjective we say &quot;heavier&quot;, not &quot;more heavy&quot;.</source>
        <comment>new question 48.1: more, as</comment>
        <translation>«More» не сочетается с «as», а от короткого прилагательного говорят «heavier», а не «more heavy».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;As heavy like mine&quot; is wrong: &quot;like&quot; does not follow &quot;as&quot; + adjective.</source>
        <comment>new question 48.1: as, like</comment>
        <translation>«As heavy like mine» — неверно: «like» не ставится после «as» + прилагательное.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;as + adjective + as&quot; to say that two things are the same: &quot;Your bag is just as heavy as mine.&quot;</source>
        <comment>new question 48.1</comment>
        <translation>Используйте «as + прилагательное + as», чтобы сказать, что два предмета одинаковы: «Your bag is just as heavy as mine.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Between &quot;as&quot; and &quot;as&quot; we use the adjective itself (&quot;cold&quot;), not &quot;colder&quot;.</source>
        <comment>new question 48.2: Today isn&apos;t as colder as yesterday.</comment>
        <translation>Между «as» и «as» ставится само прилагательное («cold»), а не «colder».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;as cold&quot;, the second word is &quot;as&quot;, not &quot;than&quot;.</source>
        <comment>new question 48.2: Today isn&apos;t as cold than yesterday.</comment>
        <translation>После «as cold» вторым словом идёт «as», а не «than».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first &quot;as&quot; is missing: &quot;as cold as&quot;.</source>
        <comment>new question 48.2: Today isn&apos;t cold as yesterday.</comment>
        <translation>Здесь не хватает первого «as»: «as cold as».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With &quot;not&quot;, &quot;as + adjective + as&quot; says that two things are not the same: &quot;Today isn&apos;t as cold as yesterday&quot; means it is warmer today.</source>
        <comment>new question 48.2</comment>
        <translation>С «not» конструкция «as + прилагательное + as» значит «не такой ..., как»: «Today isn&apos;t as cold as yesterday» — «сегодня не так холодно, как вчера», то есть сегодня теплее.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Say&quot; is not followed by the person: we &quot;tell someone&quot; the way.</source>
        <comment>new question 49.1: say</comment>
        <translation>После «say» не ставят человека, хотя по-русски — «скажите мне»; с человеком нужно «tell»: «tell me the way».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Speak&quot; is not followed by &quot;me the way&quot;: we &quot;speak to someone&quot;.</source>
        <comment>new question 49.1: speak</comment>
        <translation>После «speak» не ставят «me the way»: говорят «speak to someone».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Talk&quot; needs &quot;to&quot; before the person (&quot;talk to me&quot;) and is not used for giving information like the way.</source>
        <comment>new question 49.1: talk</comment>
        <translation>После «talk» перед человеком нужно «to» («talk to me»), и этот глагол не используют, когда что-то сообщают или объясняют, например как пройти куда-то.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Tell&quot; is followed by the person and then the information: &quot;Can you tell me the way to the station?&quot;</source>
        <comment>new question 49.1</comment>
        <translation>После «tell» сразу идёт человек, а затем то, что ему сообщают: «Can you tell me the way to the station?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Tell&quot; needs the person after it: &quot;She told us that...&quot;</source>
        <comment>new question 49.2: told</comment>
        <translation>После «tell» нужно указать человека: «She told us that...»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Talk&quot; is not followed by &quot;that&quot; + the words someone says.</source>
        <comment>new question 49.2: talked</comment>
        <translation>После «talk» не ставят «that» + то, что человек сказал.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Say&quot; is followed by what someone says, with no person after it: &quot;She said that she was tired.&quot;</source>
        <comment>new question 49.2</comment>
        <translation>После «say» сразу идёт то, что человек сказал, без указания, кому: «She said that she was tired.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Despite&quot; needs a noun after it, not subject + verb like &quot;she was&quot;.</source>
        <comment>new question 50.1: Despite</comment>
        <translation>После «despite» нужно существительное, а не подлежащее + глагол, как «she was».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Because&quot; gives a reason, but being tired is not a reason to finish homework.</source>
        <comment>new question 50.1: Because</comment>
        <translation>«Because» указывает причину, а усталость — не причина делать домашнее задание.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Although&quot; + subject + verb shows a contrast: Maria was very tired, but she still finished her homework.</source>
        <comment>new question 50.1</comment>
        <translation>«Although» («хотя») + подлежащее + глагол выражает противопоставление: Мария очень устала, но всё равно сделала домашнее задание.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Although&quot; needs a subject and a verb after it (&quot;although the weather was bad&quot;), not just a noun.</source>
        <comment>new question 50.2: although</comment>
        <translation>После «although» нужны подлежащее и глагол («although the weather was bad»), а не одно существительное.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Despite&quot; and &quot;in spite of&quot; are followed by a noun, not by subject + verb: &quot;We enjoyed our holiday despite / in spite of the bad weather.&quot;</source>
        <comment>new question 50.2</comment>
        <translation>После «despite» и «in spite of» («несмотря на») идёт существительное, а не подлежащее + глагол: «We enjoyed our holiday despite / in spite of the bad weather.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Hasn&apos;t eaten&quot; is the present perfect, but this is a story in the past (&quot;was&quot;).</source>
        <comment>new question 51.1: hasn&apos;t eaten</comment>
        <translation>«Hasn&apos;t eaten» — это Present Perfect, а здесь рассказ о прошлом («was»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Doesn&apos;t eat&quot; is the present, but the story is in the past.</source>
        <comment>new question 51.1: doesn&apos;t eat</comment>
        <translation>«Doesn&apos;t eat» — настоящее время, а рассказ идёт о прошлом.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;had&quot;, we need the past participle &quot;eaten&quot;, not &quot;ate&quot;.</source>
        <comment>new question 51.1: hadn&apos;t ate</comment>
        <translation>После «had» нужно причастие прошедшего времени «eaten», а не «ate».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the past perfect (had + past participle) for a time before another past moment: she ate nothing all day, and then she was hungry, so &quot;she hadn&apos;t eaten&quot;.</source>
        <comment>new question 51.1</comment>
        <translation>Используйте Past Perfect (had + причастие прошедшего времени) для того, что было раньше другого момента в прошлом: весь день она ничего не ела, и потому была голодна — «she hadn&apos;t eaten». По-русски в обеих частях просто прошедшее время.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Has lost&quot; is the present perfect, but the story is in the past (&quot;couldn&apos;t&quot;).</source>
        <comment>new question 51.2: has lost</comment>
        <translation>«Has lost» — это Present Perfect, а рассказ идёт о прошлом («couldn&apos;t»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;He was lost&quot; means he didn&apos;t know where he was; it cannot take &quot;his keys&quot; after it.</source>
        <comment>new question 51.2: was lost</comment>
        <translation>«He was lost» значит, что он заблудился; после этого не может стоять «his keys».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Have&quot; does not go with &quot;he&quot;, and the story is in the past.</source>
        <comment>new question 51.2: have lost</comment>
        <translation>«Have» не сочетается с «he», и рассказ идёт о прошлом.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the past perfect for an action before another past action: Tom lost his keys first and then couldn&apos;t open the door, so &quot;he had lost his keys&quot;.</source>
        <comment>new question 51.2</comment>
        <translation>Используйте Past Perfect для действия, которое было раньше другого действия в прошлом: сначала Том потерял ключи, а потом не смог открыть дверь, поэтому «he had lost his keys».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;A little&quot; is for uncountable nouns like &quot;milk&quot;, but we can count eggs.</source>
        <comment>new question 52.1: a little</comment>
        <translation>«A little» — для неисчисляемых существительных, таких как «milk», а яйца можно посчитать.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;A lot of&quot; means &quot;many&quot;, which does not fit &quot;only&quot; and &quot;we can&apos;t make a big cake&quot;.</source>
        <comment>new question 52.1: a lot of</comment>
        <translation>«A lot of» значит «много», а это не подходит к «only» и «we can&apos;t make a big cake».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Much&quot; is for uncountable nouns, not for plural nouns like &quot;eggs&quot;.</source>
        <comment>new question 52.1: much</comment>
        <translation>«Much» — для неисчисляемых существительных, а не для существительных во множественном числе, таких как «eggs».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;a few&quot; with plural nouns that we can count, like &quot;eggs&quot;, to mean &quot;a small number&quot;: &quot;There are only a few eggs left.&quot;</source>
        <comment>new question 52.1</comment>
        <translation>Используйте «a few» с исчисляемыми существительными во множественном числе, такими как «eggs», в значении «несколько, небольшое количество»: «There are only a few eggs left.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Many&quot; is for plural nouns we can count, and &quot;money&quot; is uncountable.</source>
        <comment>new question 52.2: many</comment>
        <translation>«Many» — для исчисляемых существительных во множественном числе, а «money» — неисчисляемое.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;A few&quot; is for plural nouns (&quot;a few coins&quot;); &quot;money&quot; is uncountable.</source>
        <comment>new question 52.2: a few</comment>
        <translation>«A few» — для существительных во множественном числе («a few coins»), а «money» — неисчисляемое.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Little&quot; without &quot;a&quot; means &quot;almost no&quot;, which does not fit &quot;so I can buy you a coffee&quot;.</source>
        <comment>new question 52.2: little</comment>
        <translation>«Little» без «a» значит «почти нет», а это не подходит к «so I can buy you a coffee».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;a little&quot; with uncountable nouns like &quot;money&quot; to mean &quot;a small amount, but some&quot;: &quot;I&apos;ve got a little money, so I can buy you a coffee.&quot;</source>
        <comment>new question 52.2</comment>
        <translation>Используйте «a little» с неисчисляемыми существительными, такими как «money», в значении «немного, но есть»: «I&apos;ve got a little money, so I can buy you a coffee.» По-русски «деньги» — множественное число, а английское «money» — неисчисляемое существительное, поэтому с ним «a little», а не «a few».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We say &quot;get to school&quot;, but &quot;get home&quot;: &quot;home&quot; does not take &quot;to&quot;.</source>
        <comment>new question 53.1: to</comment>
        <translation>Говорят «get to school», но «get home»: перед «home» не ставят «to».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;At home&quot; is for where someone is (&quot;I&apos;m at home&quot;), not for arriving there.</source>
        <comment>new question 53.1: at</comment>
        <translation>«At home» — о том, где человек находится («I&apos;m at home»), а не о том, как он туда приходит.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After &quot;get&quot; (= arrive), &quot;go&quot; and &quot;come&quot;, &quot;home&quot; needs no preposition: &quot;What time did you get home last night?&quot;</source>
        <comment>new question 53.1</comment>
        <translation>После «get» (= прийти, добраться), «go» и «come» перед «home» предлог не нужен: «What time did you get home last night?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;walk&quot;, &quot;home&quot; takes no &quot;to&quot;: &quot;We walked home.&quot;</source>
        <comment>new question 53.2: We walked to home after the film.</comment>
        <translation>После «walk» перед «home» не ставят «to»: «We walked home.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For the place where something is, we say &quot;at home&quot;, not &quot;in home&quot;.</source>
        <comment>new question 53.2: I left my phone in home.</comment>
        <translation>О месте, где что-то находится, говорят «at home», а не «in home».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After verbs of movement like &quot;walk&quot; and &quot;arrive&quot;, &quot;home&quot; needs no preposition (&quot;She arrived home&quot;); for where someone is, we say &quot;at home&quot;: &quot;I was at home all day.&quot;</source>
        <comment>new question 53.2</comment>
        <translation>После глаголов движения, таких как «walk» и «arrive», перед «home» предлог не нужен («She arrived home»), а о том, где человек находится, говорят «at home»: «I was at home all day.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Turn down it&quot; is wrong: a pronoun like &quot;it&quot; goes before &quot;down&quot;.</source>
        <comment>new question 54.1: down it</comment>
        <translation>«Turn down it» — неверно: местоимение вроде «it» ставится перед «down».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Turn it up&quot; means &quot;make it louder&quot;, but the music is already too loud.</source>
        <comment>new question 54.1: it up</comment>
        <translation>«Turn it up» значит «сделать громче», а музыка и так слишком громкая.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Turn down&quot; means &quot;make quieter&quot;. A pronoun object goes in the middle: &quot;turn it down&quot;, &quot;turn them down&quot;.</source>
        <comment>new question 54.1</comment>
        <translation>Фразовый глагол «turn down» значит «сделать тише». Дополнение-местоимение ставится посередине: «turn it down», «turn them down».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A pronoun like &quot;them&quot; goes between &quot;take&quot; and &quot;off&quot;: &quot;take them off&quot;.</source>
        <comment>new question 54.2: Take off them, please.</comment>
        <translation>Местоимение вроде «them» ставится между «take» и «off»: «take them off».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Your shoes&quot; must stay together: &quot;take your shoes off&quot; or &quot;take off your shoes&quot;.</source>
        <comment>new question 54.2: Take your off shoes, please.</comment>
        <translation>«Your shoes» нельзя разрывать: «take your shoes off» или «take off your shoes».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With a noun, &quot;off&quot; can go after it (&quot;take your shoes off&quot;) or before it; with a pronoun, it must go after it: &quot;take them off&quot;.</source>
        <comment>new question 54.2</comment>
        <translation>Если дополнение — существительное, «off» может стоять после него («take your shoes off») или перед ним; если это местоимение, «off» ставится только после него: «take them off».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When &quot;who&quot; is the subject, we don&apos;t use &quot;did&quot;, and &quot;did&quot; never takes &quot;told&quot;.</source>
        <comment>new question 55.1: did told</comment>
        <translation>Когда «who» — подлежащее, «did» не используют, и после «did» никогда не бывает «told».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The question is about the past (&quot;Was it Tom?&quot;), so the verb must be in the past.</source>
        <comment>new question 55.1: tell</comment>
        <translation>Вопрос о прошлом («Was it Tom?»), поэтому глагол должен быть в прошедшем времени.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Telling&quot; needs &quot;is&quot; or &quot;was&quot; before it.</source>
        <comment>new question 55.1: telling</comment>
        <translation>Перед «telling» нужно «is» или «was».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In &quot;Who told you about the party?&quot;, &quot;who&quot; is the subject, so we use the normal past form with no &quot;did&quot;, as in a statement: &quot;Tom told me.&quot;</source>
        <comment>new question 55.1</comment>
        <translation>В вопросе «Who told you about the party?» слово «who» — подлежащее, поэтому используется обычная форма прошедшего времени без «did», как в утвердительном предложении: «Tom told me.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Here &quot;who&quot; is the object (you phoned someone), so the question needs &quot;did&quot;: &quot;Who did you phone?&quot;</source>
        <comment>new question 55.2: Who you phoned last night?</comment>
        <translation>Здесь «who» — дополнение (вы кому-то позвонили), поэтому в вопросе нужно «did»: «Who did you phone?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;did&quot;, use the verb without -ed: &quot;did you phone&quot;.</source>
        <comment>new question 55.2: Who did you phoned last night?</comment>
        <translation>После «did» глагол стоит без -ed: «did you phone».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Who phoned you?&quot; asks about the subject (someone phoned you), so it has no &quot;did&quot;. &quot;Who did you phone?&quot; asks about the object (you phoned someone), so it needs &quot;did&quot;.</source>
        <comment>new question 55.2</comment>
        <translation>«Who phoned you?» — вопрос к подлежащему (кто-то вам позвонил), поэтому «did» не нужно. «Who did you phone?» — вопрос к дополнению (вы кому-то позвонили), поэтому нужно «did».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Is the bus station&quot; is question word order, but after &quot;Do you know&quot; we use statement order.</source>
        <comment>new question 56.1: is the bus station</comment>
        <translation>«Is the bus station» — порядок слов вопроса, а после «Do you know» нужен порядок слов утвердительного предложения.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The clause needs a verb after &quot;the bus station&quot;.</source>
        <comment>new question 56.1: the bus station</comment>
        <translation>В придаточном после «the bus station» нужен глагол.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An indirect question has no &quot;does&quot;, and the verb here is &quot;is&quot;.</source>
        <comment>new question 56.1: does the bus station</comment>
        <translation>В косвенном вопросе нет «does», а глагол здесь — «is».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An indirect question, after a phrase like &quot;Do you know...&quot;, uses statement word order (subject + verb): &quot;where the bus station is&quot;.</source>
        <comment>new question 56.1</comment>
        <translation>В косвенном вопросе, после фразы вроде «Do you know...», порядок слов как в утвердительном предложении (подлежащее + глагол): «where the bus station is».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Does the next train leave&quot; is question word order; an indirect question has no &quot;does&quot;.</source>
        <comment>new question 56.2: does the next train leave</comment>
        <translation>«Does the next train leave» — порядок слов вопроса; в косвенном вопросе «does» не нужно.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The subject (&quot;the next train&quot;) must come before the verb.</source>
        <comment>new question 56.2: leaves the next train</comment>
        <translation>Подлежащее («the next train») должно стоять перед глаголом.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without &quot;does&quot;, the verb needs -s with &quot;the next train&quot; (= it).</source>
        <comment>new question 56.2: the next train leave</comment>
        <translation>Без «does» глаголу с «the next train» (= it) нужно окончание -s.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;Could you tell me...&quot;, the question word is followed by statement word order, with no &quot;does&quot;: &quot;when the next train leaves&quot;.</source>
        <comment>new question 56.2</comment>
        <translation>После «Could you tell me...» за вопросительным словом идёт порядок слов утвердительного предложения, без «does»: «when the next train leaves».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Such&quot; goes before a noun (&quot;such bad weather&quot;), but here &quot;bad&quot; is alone.</source>
        <comment>new question 57.1: such</comment>
        <translation>«Such» ставится перед существительным («such bad weather»), а здесь «bad» стоит без существительного.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Too&quot; means &quot;more than is good&quot;; it does not go with &quot;that&quot; to show a result.</source>
        <comment>new question 57.1: too</comment>
        <translation>«Too» значит «слишком»; вместе с «that» оно не выражает результат.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &quot;so&quot; before an adjective alone, with &quot;that&quot; for the result: &quot;The weather was so bad that we stayed at home.&quot;</source>
        <comment>new question 57.1</comment>
        <translation>Перед одним прилагательным используйте «so», а результат вводите с помощью «that»: «The weather was so bad that we stayed at home.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;So&quot; goes before an adjective alone (&quot;so nice that&quot;), not before adjective + noun.</source>
        <comment>new question 57.2: so</comment>
        <translation>«So» ставится перед одним прилагательным («so nice that»), а не перед прилагательным с существительным.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;A&quot; is for one person or thing, but &quot;people&quot; is plural.</source>
        <comment>new question 57.2: such a</comment>
        <translation>«A» — для одного человека или предмета, а «people» — множественное число.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &quot;such&quot; before adjective + noun; with a plural noun there is no &quot;a&quot;: &quot;They&apos;re such nice people that everybody likes them.&quot;</source>
        <comment>new question 57.2</comment>
        <translation>Перед прилагательным с существительным используйте «such»; с существительным во множественном числе «a» не нужно: «They&apos;re such nice people that everybody likes them.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Hardly&quot; is not the adverb of &quot;hard&quot;: it means &quot;almost not&quot;.</source>
        <comment>new question 58.1: hardly</comment>
        <translation>«Hardly» — не наречие от «hard»: оно значит «почти не».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Good&quot; is an adjective, so it cannot describe the verb &quot;works&quot;.</source>
        <comment>new question 58.1: good</comment>
        <translation>«Good» — прилагательное, поэтому оно не может описывать глагол «works».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To say how someone works, use an adverb. The adverb &quot;hard&quot; has the same form as the adjective, and the adverb of &quot;good&quot; is &quot;well&quot;: &quot;works very hard / very well&quot;.</source>
        <comment>new question 58.1</comment>
        <translation>Чтобы сказать, как кто-то работает, используйте наречие. Наречие «hard» совпадает по форме с прилагательным, а наречие от «good» — «well»: «works very hard / very well».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;look&quot; meaning &quot;seem&quot;, we use an adjective, because it describes the person, not the action.</source>
        <comment>new question 58.2: sadly</comment>
        <translation>После «look» в значении «выглядеть» нужно прилагательное, потому что оно описывает человека, а не действие.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Sadness&quot; is a noun, the name of the feeling; after &quot;very&quot; we need an adjective.</source>
        <comment>new question 58.2: sadness</comment>
        <translation>«Sadness» — существительное, название чувства; после «very» нужно прилагательное.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verbs like &quot;look&quot; (= seem), &quot;feel&quot; and &quot;be&quot; are followed by an adjective, because it describes the person: &quot;You look very sad.&quot;</source>
        <comment>new question 58.2</comment>
        <translation>После глаголов вроде «look» (= выглядеть), «feel» и «be» идёт прилагательное, потому что оно описывает человека: «You look very sad.» По-русски после «выглядеть» и «чувствовать себя» часто стоит наречие («хорошо выглядишь», «чувствую себя плохо»), а по-английски — прилагательное.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After &quot;might&quot;, use the verb without &quot;to&quot;.</source>
        <comment>new question 59.1: might to</comment>
        <translation>После «might» идёт инфинитив без частицы to.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Might&quot; is a modal verb and does not go after &quot;am&quot;.</source>
        <comment>new question 59.1: am might</comment>
        <translation>«Might» — модальный глагол, и после «am» он не ставится.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Might&quot; and &quot;may&quot; are modal verbs for possibility, followed by the verb alone: &quot;I might / may be late&quot; means &quot;perhaps I will be late&quot;.</source>
        <comment>new question 59.1</comment>
        <translation>«Might» и «may» — модальные глаголы, которые выражают возможность; после них идёт инфинитив без частицы to: «I might / may be late» значит «возможно, я опоздаю».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modal verbs like &quot;might&quot; never add -s, not even with &quot;she&quot;.</source>
        <comment>new question 59.2: She mights come to the party.</comment>
        <translation>Модальные глаголы, такие как «might», никогда не получают -s, даже с «she».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;might&quot;, the verb has no -s: &quot;might come&quot;.</source>
        <comment>new question 59.2: She might comes to the party.</comment>
        <translation>После «might» глагол стоит без -s: «might come».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;might&quot;, use the verb without &quot;to&quot;.</source>
        <comment>new question 59.2: She might to come to the party.</comment>
        <translation>После «might» идёт инфинитив без частицы to.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Might&quot; has one form for every subject and is followed by the verb alone, with no &quot;to&quot; and no -s: &quot;She might come to the party.&quot;</source>
        <comment>new question 59.2</comment>
        <translation>У «might» одна форма для любого подлежащего, и после него идёт инфинитив без частицы to, без -s: «She might come to the party.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Interesting&quot; describes the book, not how I feel: &quot;It&apos;s an interesting book.&quot;</source>
        <comment>new question 60.1: interesting</comment>
        <translation>«Interesting» описывает книгу, а не то, что я чувствую: «It&apos;s an interesting book.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Interest&quot; is a noun or a verb; after &quot;very&quot; we need an adjective.</source>
        <comment>new question 60.1: interest</comment>
        <translation>«Interest» — существительное или глагол; после «very» нужно прилагательное.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjectives ending in -ed describe how a person feels; adjectives ending in -ing describe the thing that causes the feeling. So I am &quot;interested in&quot; the book.</source>
        <comment>new question 60.1</comment>
        <translation>Прилагательные на -ed описывают, что чувствует человек; прилагательные на -ing описывают то, что вызывает чувство. Поэтому «I&apos;m interested in this book» («мне интересна эта книга»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is the other way round: the journey causes the feeling (&quot;tiring&quot;), and the people feel it (&quot;tired&quot;).</source>
        <comment>new question 60.2: tired, tiring</comment>
        <translation>Наоборот: поездка вызывает чувство («tiring»), а люди его испытывают («tired»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;We were tiring&quot; would mean that we made other people tired.</source>
        <comment>new question 60.2: tiring, tiring</comment>
        <translation>«We were tiring» значило бы, что мы утомляли других людей.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Tired&quot; is how a person feels, so it does not describe the journey.</source>
        <comment>new question 60.2: tired, tired</comment>
        <translation>«Tired» — о том, что чувствует человек, поэтому оно не описывает поездку.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The -ing adjective describes what causes the feeling (&quot;a tiring journey&quot;), and the -ed adjective describes how people feel (&quot;we were tired&quot;).</source>
        <comment>new question 60.2</comment>
        <translation>Прилагательное на -ing описывает то, что вызывает чувство («a tiring journey» — «утомительная поездка»), а прилагательное на -ed — то, что чувствуют люди («we were tired» — «мы устали»).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The present simple does not go with &quot;since we were at school&quot;.</source>
        <comment>new question 61.1: know</comment>
        <translation>Present Simple не сочетается с «since we were at school», хотя по-русски говорят «знаю её со школы».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Know&quot; is a state verb, so it is not used in the continuous, and the present continuous does not go with &quot;since&quot; either.</source>
        <comment>new question 61.1: am knowing</comment>
        <translation>«Know» — глагол состояния и не употребляется в форме Continuous, а Present Continuous к тому же не сочетается с «since».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Know&quot; is a state verb, so it has no continuous form, not even &quot;have been knowing&quot;.</source>
        <comment>new question 61.1: have been knowing</comment>
        <translation>«Know» — глагол состояния, поэтому формы Continuous, в том числе «have been knowing», у него нет.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For a state that started in the past and continues now, use the present perfect with &quot;since&quot;. &quot;Know&quot; is a state verb, so only the simple form is possible: &quot;I have known Anna since we were at school together.&quot;</source>
        <comment>new question 61.1</comment>
        <translation>Для состояния, которое началось в прошлом и продолжается сейчас, с «since» используйте Present Perfect (по-русски здесь настоящее время: «знаю её со школы»). «Know» — глагол состояния, поэтому возможна только форма Simple: «I have known Anna since we were at school together.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The present simple does not go with &quot;for six years&quot; when the time goes up to now.</source>
        <comment>new question 61.2: works</comment>
        <translation>Present Simple не сочетается с «for six years», когда период длится до настоящего момента, хотя по-русски говорят «работает шесть лет».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;For six years&quot; here means from six years ago up to now, so it needs the present perfect, simple or continuous (&quot;has worked&quot;, &quot;has been working&quot;), not the present continuous.</source>
        <comment>new question 61.2: is working</comment>
        <translation>«For six years» здесь — период, который начался шесть лет назад и длится до сих пор, поэтому нужен Present Perfect или Present Perfect Continuous («has worked», «has been working»), а не Present Continuous.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For an activity that started in the past and continues now, use the present perfect continuous or simple with &quot;for&quot;: with &quot;work&quot;, &quot;has been working&quot; and &quot;has worked&quot; are both correct.</source>
        <comment>new question 61.2</comment>
        <translation>Для действия, которое началось в прошлом и продолжается сейчас, с «for» используйте Present Perfect Continuous или Present Perfect Simple (по-русски здесь настоящее время: «работает уже шесть лет»). С глаголом «work» верны оба варианта: «has been working» и «has worked».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Was&quot; cannot go before &quot;been&quot;; the past perfect continuous starts with &quot;had&quot;: &quot;had been raining&quot;.</source>
        <comment>new question 62.1: was been raining</comment>
        <translation>«Was» не может стоять перед «been»; Past Perfect Continuous начинается с «had»: «had been raining».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the past perfect continuous (had been + -ing) for an activity that went on before a past moment and explains a past result: the streets were wet because it had been raining all night.</source>
        <comment>new question 62.1</comment>
        <translation>Past Perfect Continuous (had been + -ing) нужен для действия, которое длилось до определённого момента в прошлом и объясняет результат в прошлом (по-русски просто «шёл дождь»): «the streets were wet because it had been raining all night».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Had been worked&quot; is passive, but they did the work themselves, so the verb needs the -ing form.</source>
        <comment>new question 62.2: had been worked</comment>
        <translation>«Had been worked» — страдательный залог, а работали они сами, поэтому нужна форма на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Were&quot; cannot go before &quot;been&quot;; the past perfect continuous starts with &quot;had&quot;.</source>
        <comment>new question 62.2: were been working</comment>
        <translation>«Were» не может стоять перед «been»; Past Perfect Continuous начинается с «had».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The past perfect continuous (had been + -ing) explains a past result with an activity that went on before it: their hands were dirty because they had been working in the garden.</source>
        <comment>new question 62.2</comment>
        <translation>Past Perfect Continuous (had been + -ing) объясняет результат в прошлом действием, которое длилось до него (по-русски просто «работали»): «their hands were dirty because they had been working in the garden».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Have done&quot; is about now, but &quot;by then&quot; means by six o&apos;clock, in the future.</source>
        <comment>new question 63.1: have done</comment>
        <translation>«Have done» говорит о настоящем, а «by then» значит «к шести часам», то есть к моменту в будущем.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Had done&quot; is for the past, but &quot;after six&quot; and &quot;by then&quot; are in the future.</source>
        <comment>new question 63.1: had done</comment>
        <translation>«Had done» относится к прошлому, а «after six» и «by then» — к будущему.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;will have&quot; we need the past participle &quot;done&quot;, not the past simple &quot;did&quot;.</source>
        <comment>new question 63.1: will have did</comment>
        <translation>После «will have» нужно причастие прошедшего времени «done», а не Past Simple «did».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the future perfect (will have + past participle) for an action that will be complete before a time in the future: &quot;I will have done all my work by then&quot; (by six o&apos;clock).</source>
        <comment>new question 63.1</comment>
        <translation>Future Perfect (will have + причастие прошедшего времени) нужен для действия, которое будет завершено до определённого момента в будущем: «I will have done all my work by then» (к шести часам).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Had completed&quot; is for the past, but &quot;next June&quot; is in the future.</source>
        <comment>new question 63.2: had completed</comment>
        <translation>«Had completed» относится к прошлому, а «next June» — к будущему.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Has completed&quot; is about now, not about a time in the future.</source>
        <comment>new question 63.2: has completed</comment>
        <translation>«Has completed» говорит о настоящем, а не о моменте в будущем.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;By&quot; + a future time (&quot;by next June&quot;) shows that an action will be complete before then, so use the future perfect: &quot;By next June, Maria will have completed her course at university.&quot;</source>
        <comment>new question 63.2</comment>
        <translation>«By» + момент в будущем («by next June») показывает, что действие будет завершено к этому времени, поэтому нужен Future Perfect: «By next June, Maria will have completed her course at university.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After &quot;when&quot; in a time clause, use a present tense, not &quot;will&quot;.</source>
        <comment>new question 64.1: will arrive</comment>
        <translation>После «when» в придаточном времени используется настоящее время, а не «will».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Arrived&quot; is the past, but the arrival is still in the future.</source>
        <comment>new question 64.1: arrived</comment>
        <translation>«Arrived» — прошедшее время, а приезд ещё в будущем.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Going to&quot; is not used after &quot;when&quot; in a time clause; use the present simple.</source>
        <comment>new question 64.1: am going to arrive</comment>
        <translation>После «when» в придаточном времени не используют «going to»: нужен Present Simple.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;when&quot; and other time words, use a present tense for the future: &quot;I&apos;ll send you a message when I arrive at the hotel.&quot;</source>
        <comment>new question 64.1</comment>
        <translation>После «when» и других союзов времени будущее выражается настоящим временем (хотя по-русски здесь будущее: «когда приеду»): «I&apos;ll send you a message when I arrive at the hotel.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The verbs are the wrong way round: &quot;will&quot; belongs with &quot;lend&quot;, not after &quot;after&quot;.</source>
        <comment>new question 64.2: lend, will read</comment>
        <translation>Глаголы поменяны местами: «will» должно стоять при «lend», а не после «after».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do not use &quot;will&quot; after the time word &quot;after&quot;: say &quot;after I read it&quot;.</source>
        <comment>new question 64.2: will lend, will read</comment>
        <translation>Не используйте «will» после союза времени «after»: говорят «after I read it».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;after&quot; and other time words, use a present tense for the future: the present simple (&quot;after I read it&quot;) or the present perfect (&quot;after I have read it&quot;). &quot;Will&quot; goes in the main clause.</source>
        <comment>new question 64.2</comment>
        <translation>После «after» и других союзов времени будущее выражается настоящим временем (хотя по-русски здесь будущее: «после того как прочитаю»): Present Simple («after I read it») или Present Perfect («after I have read it»). «Will» ставится в главном предложении.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Would have&quot; is not used after &quot;if&quot; in this pattern.</source>
        <comment>new question 65.1: would have known</comment>
        <translation>В этой конструкции «would have» не ставится после «if».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unreal past after &quot;if&quot; needs the past perfect (&quot;had known&quot;), not &quot;have&quot;.</source>
        <comment>new question 65.1: have known</comment>
        <translation>Для нереального прошлого после «if» нужен Past Perfect («had known»), а не «have».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The third conditional is about an unreal past: &quot;if&quot; + past perfect, then &quot;would have&quot; + past participle: &quot;If I had known about the party, I would have come.&quot;</source>
        <comment>new question 65.1</comment>
        <translation>Условные предложения третьего типа (Third Conditional) говорят о нереальном прошлом: «if» + Past Perfect, затем «would have» + причастие прошедшего времени: «If I had known about the party, I would have come.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Would win&quot; and &quot;played&quot; are for an unreal present, but &quot;yesterday&quot; is in the past.</source>
        <comment>new question 65.2: would win, played</comment>
        <translation>«Would win» и «played» — для нереального настоящего, а «yesterday» относится к прошлому.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The verbs are the wrong way round: &quot;had&quot; belongs after &quot;if&quot;, and &quot;would have&quot; belongs with &quot;won&quot;.</source>
        <comment>new question 65.2: had won, would have played</comment>
        <translation>Глаголы поменяны местами: «had» должно стоять после «if», а «would have» — при «won».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Yesterday&quot; makes this an unreal past, so use the third conditional: &quot;would have&quot; + past participle for the result and &quot;if&quot; + past perfect: &quot;They would have won the match yesterday if they had played better.&quot;</source>
        <comment>new question 65.2</comment>
        <translation>Из-за «yesterday» речь идёт о нереальном прошлом, поэтому нужен Third Conditional: в части с результатом «would have» + причастие прошедшего времени, а после «if» — Past Perfect: «They would have won the match yesterday if they had played better.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Fly&quot; is the present simple, but &quot;this time next week&quot; is in the future.</source>
        <comment>new question 66.1: fly</comment>
        <translation>«Fly» — это Present Simple, а «this time next week» относится к будущему.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the future continuous (will be + -ing form) for an action that will be in progress at a time in the future, such as &quot;this time next week&quot;: &quot;We will be flying over the Atlantic.&quot;</source>
        <comment>new question 66.1</comment>
        <translation>Future Continuous (will be + форма на -ing) нужен для действия, которое будет длиться в определённый момент в будущем, например «this time next week»: «We will be flying over the Atlantic.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Will watching&quot; has no &quot;be&quot;: the future continuous is &quot;will be&quot; + -ing form.</source>
        <comment>new question 66.2: will watching</comment>
        <translation>В «will watching» не хватает «be»: Future Continuous строится как «will be» + форма на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Would&quot; is for imagined situations, not for a real plan for tonight.</source>
        <comment>new question 66.2: would be watching</comment>
        <translation>«Would» — для воображаемых ситуаций, а не для реального плана на сегодняшний вечер.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;will be&quot; the verb needs the -ing form: &quot;will be watching&quot;.</source>
        <comment>new question 66.2: will be watch</comment>
        <translation>После «will be» глаголу нужна форма на -ing: «will be watching».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At nine tonight the match will be in progress, so use the future continuous (will be + -ing form): &quot;I will be watching the football match on TV.&quot;</source>
        <comment>new question 66.2</comment>
        <translation>В девять вечера матч будет в самом разгаре, поэтому нужен Future Continuous (will be + форма на -ing): «I will be watching the football match on TV.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After a comma, &quot;that&quot; cannot start a clause about the idea before it.</source>
        <comment>new question 67.1: that</comment>
        <translation>После запятой «that» не может начинать придаточное, которое относится ко всей предыдущей мысли.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;What&quot; means &quot;the thing that&quot;; it cannot refer back to the words before it.</source>
        <comment>new question 67.1: what</comment>
        <translation>«What» значит «the thing that» (то, что); оно не может отсылать к словам перед ним.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Who&quot; is for people, but this clause is about the whole idea of the train being late.</source>
        <comment>new question 67.1: who</comment>
        <translation>«Who» относится к людям, а это придаточное — ко всей мысли о том, что поезд опоздал.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After a comma, &quot;that&quot; cannot start a clause about the whole idea before it.</source>
        <comment>new question 67.2: He passed all his exams, that surprised everyone.</comment>
        <translation>После запятой «that» не может начинать придаточное, которое относится ко всей предыдущей мысли.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;What&quot; means &quot;the thing that&quot;; it cannot refer back to &quot;he passed all his exams&quot;.</source>
        <comment>new question 67.2: He passed all his exams, what surprised everyone.</comment>
        <translation>«What» значит «the thing that» (то, что); оно не может отсылать к «he passed all his exams».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Which&quot; after a comma can refer to the whole idea before it: &quot;He passed all his exams, which surprised everyone&quot; = and that surprised everyone.</source>
        <comment>new question 67.2</comment>
        <translation>«Which» после запятой может относиться ко всей предыдущей мысли: «He passed all his exams, which surprised everyone» = «and that surprised everyone» (по-русски «..., что всех удивило»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Did the film start&quot; keeps the word order of a question; a reported question needs &quot;the film started&quot;.</source>
        <comment>new question 68.1: did the film start</comment>
        <translation>«Did the film start» сохраняет порядок слов вопроса, а в косвенном вопросе нужно «the film started».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Does the film start&quot; keeps question word order; after &quot;She asked me what time&quot;, use statement order.</source>
        <comment>new question 68.1: does the film start</comment>
        <translation>«Does the film start» сохраняет порядок слов вопроса; после «She asked me what time» нужен прямой порядок, как в утверждении.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In a reported question the subject comes before the verb, as in a statement, with no &quot;do&quot; or &quot;did&quot;, and after &quot;asked&quot; the tense usually moves back: &quot;She asked me what time the film started.&quot;</source>
        <comment>new question 68.1</comment>
        <translation>В косвенном вопросе подлежащее стоит перед глаголом, как в утвердительном предложении, без «do» или «did», а после «asked» время обычно сдвигается в прошлое (в русском оно не меняется: «спросила, во сколько начинается фильм»): «She asked me what time the film started.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Was I coming&quot; keeps question word order and has no &quot;if&quot; or &quot;whether&quot;.</source>
        <comment>new question 68.2: was I coming</comment>
        <translation>В «was I coming» сохранён порядок слов вопроса и нет «if» или «whether».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;That&quot; is for reported statements; a reported yes/no question needs &quot;if&quot; or &quot;whether&quot;.</source>
        <comment>new question 68.2: that I was coming</comment>
        <translation>В косвенной речи «that» вводит утверждение, а косвенный общий вопрос начинается с «if» или «whether».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A reported yes/no question starts with &quot;if&quot; or &quot;whether&quot;, and the subject comes before the verb: &quot;Tom asked me if / whether I was coming to the party.&quot;</source>
        <comment>new question 68.2</comment>
        <translation>Косвенный общий вопрос (на который отвечают «да» или «нет») начинается с «if» или «whether» (= ли), а подлежащее стоит перед глаголом: «Tom asked me if / whether I was coming to the party.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Who&quot; cannot show that the son is the woman&apos;s son.</source>
        <comment>new question 69.1: who</comment>
        <translation>«Who» не может показать, что речь идёт о сыне этой женщины.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Her&quot; cannot join the two clauses; a relative clause needs &quot;whose&quot; here.</source>
        <comment>new question 69.1: her</comment>
        <translation>«Her» не может связать две части предложения: здесь нужно относительное местоимение «whose».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Who&apos;s&quot; means &quot;who is&quot; or &quot;who has&quot;; it does not show possession.</source>
        <comment>new question 69.1: who&apos;s</comment>
        <translation>«Who&apos;s» значит «who is» или «who has»; принадлежность оно не выражает.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;whose&quot; in a relative clause to show possession: the son is the woman&apos;s son, so &quot;a woman whose son is a famous actor&quot;.</source>
        <comment>new question 69.1</comment>
        <translation>Чтобы показать принадлежность, в определительном придаточном используйте «whose» (= у которой, чей): это сын той женщины, поэтому «a woman whose son is a famous actor».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Which&quot; cannot show that the offices belong to the company.</source>
        <comment>new question 69.2: which</comment>
        <translation>«Which» не может показать, что офисы принадлежат компании.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Its&quot; cannot join the clause to &quot;the company&quot;; a relative clause needs &quot;whose&quot;.</source>
        <comment>new question 69.2: its</comment>
        <translation>«Its» не может присоединить придаточное к «the company»: в определительном придаточном нужно «whose».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;That&apos;s&quot; means &quot;that is&quot;; it does not show possession.</source>
        <comment>new question 69.2: that&apos;s</comment>
        <translation>«That&apos;s» значит «that is»; принадлежность оно не выражает.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Whose&quot; shows possession for things as well as people: the offices belong to the company, so &quot;the company, whose offices are in Leeds&quot;.</source>
        <comment>new question 69.2</comment>
        <translation>«Whose» выражает принадлежность не только у людей, но и у предметов и организаций (= у которой, чей): офисы принадлежат компании, поэтому «the company, whose offices are in Leeds».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Use to&quot;, without -d, is only correct after &quot;did&quot; or &quot;didn&apos;t&quot;.</source>
        <comment>new question 70.1: use to</comment>
        <translation>«Use to» без -d правильно только после «did» или «didn&apos;t».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Are used to&quot; means &quot;are familiar with&quot; and is followed by a noun or -ing, not by &quot;go&quot;.</source>
        <comment>new question 70.1: are used to</comment>
        <translation>«Are used to» значит «привыкли к чему-то», и после него идёт существительное или форма на -ing, а не «go».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;We go&quot; is a present habit, but &quot;when we were children&quot; is in the past.</source>
        <comment>new question 70.1: - (=nothing)</comment>
        <translation>«We go» — привычка в настоящем, а «when we were children» относится к прошлому.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Used to&quot; + base verb is for a past habit that has stopped: &quot;When we were children, we used to go to the beach every summer.&quot;</source>
        <comment>new question 70.1</comment>
        <translation>«Used to» + инфинитив без частицы to обозначает привычку в прошлом, которой больше нет (по-русски «в детстве мы каждое лето ездили на море»): «When we were children, we used to go to the beach every summer.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;did&quot;, the verb has no -d, so it is &quot;use to&quot;, not &quot;used to&quot;.</source>
        <comment>new question 70.2: used to</comment>
        <translation>После «did» глагол употребляется без -d, поэтому нужно «use to», а не «used to».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After &quot;did&quot;, &quot;used to&quot; loses its -d: &quot;Did you use to have long hair?&quot; With nothing in the gap, &quot;Did you have long hair when you were at school?&quot; is also correct.</source>
        <comment>new question 70.2</comment>
        <translation>После «did» в «used to» пропадает -d: «Did you use to have long hair?» Если пропуск оставить пустым, вопрос «Did you have long hair when you were at school?» тоже правильный.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Used to&quot; already has its &quot;to&quot;, and that &quot;to&quot; is a preposition, so the -ing form follows.</source>
        <comment>new question 71.1: to get</comment>
        <translation>В «used to» уже есть «to», и это предлог, поэтому после него идёт форма на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Got&quot; is the past simple; after a preposition we need a noun or an -ing form.</source>
        <comment>new question 71.1: got</comment>
        <translation>«Got» — это Past Simple, а после предлога нужно существительное или форма на -ing.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>After &quot;be used to&quot;, use the -ing form: &quot;used to living&quot;, not &quot;used to live&quot;.</source>
        <comment>new question 71.2: I&apos;m used to live in a big city.</comment>
        <translation>После «be used to» нужна форма на -ing: «used to living», а не «used to live».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without &quot;am&quot;, &quot;used to&quot; is for a past habit and takes the base verb; &quot;used to living&quot; needs &quot;I&apos;m&quot;.</source>
        <comment>new question 71.2: I used to living in a big city.</comment>
        <translation>Без «am» «used to» обозначает привычку в прошлом и требует инфинитива без частицы to; для «used to living» нужно «I&apos;m».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Be used to&quot; means that something is familiar. Its &quot;to&quot; is a preposition, so a noun (&quot;the noise&quot;) or the -ing form (&quot;living&quot;) follows: &quot;I&apos;m used to the noise&quot;, &quot;I&apos;m used to living in a big city&quot;.</source>
        <comment>new question 71.2</comment>
        <translation>«Be used to» означает, что что-то стало привычным. «To» здесь — предлог, поэтому после него идёт существительное («the noise») или форма на -ing («living»): «I&apos;m used to the noise.» и «I&apos;m used to living in a big city.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Remember + to-infinitive&quot; is for something you must still do, but here the locking is already in the past.</source>
        <comment>new question 72.1: to lock</comment>
        <translation>«Remember + инфинитив с частицей to» — о том, что ещё нужно сделать, а здесь речь о том, что было раньше: дверь уже заперли.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;remember&quot;, the verb needs &quot;to&quot; or -ing, not the base form alone.</source>
        <comment>new question 72.1: lock</comment>
        <translation>После «remember» глаголу нужна частица «to» или форма на -ing, а не просто инфинитив без частицы to.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Remember + -ing&quot; is for remembering something you did in the past: &quot;I clearly remember locking the door&quot; (I locked it, and I can still see that moment).</source>
        <comment>new question 72.1</comment>
        <translation>«Remember + -ing» — это помнить то, что вы уже сделали в прошлом: «I clearly remember locking the door» (я запер дверь и хорошо это помню).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Forget + -ing&quot; is about something you did in the past, but the bread is not bought yet.</source>
        <comment>new question 72.2: buying</comment>
        <translation>«Forget + -ing» — о том, что вы уже сделали в прошлом, а хлеб ещё не куплен.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Forget + to-infinitive&quot; is about something you must do: &quot;Don&apos;t forget to buy some bread&quot; = remember to buy it.</source>
        <comment>new question 72.2</comment>
        <translation>«Forget + инфинитив с частицей to» значит «забыть сделать то, что нужно»: «Don&apos;t forget to buy some bread» = «remember to buy it» (не забудь купить хлеб).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Needn&apos;t have&quot; is for something you did that was not necessary; it does not say that something was impossible.</source>
        <comment>new question 73.1: needn&apos;t</comment>
        <translation>«Needn&apos;t have» говорит о том, что вы сделали, хотя в этом не было необходимости, а не о том, что что-то было невозможно.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Didn&apos;t have seen&quot; is not a correct form: &quot;didn&apos;t&quot; is followed by the base verb (&quot;didn&apos;t see&quot;).</source>
        <comment>new question 73.1: didn&apos;t</comment>
        <translation>«Didn&apos;t have seen» — неправильная форма: после «didn&apos;t» идёт инфинитив без частицы to («didn&apos;t see»).</translation>
    </message>
    <message>
        <location line="-832"/>
        <source>&quot;Artist&quot; starts with an &quot;a&quot; sound, so it takes &quot;an&quot;, not &quot;a&quot;.</source>
        <comment>new question 1.1: a</comment>
        <translation>«Artist» начинается со звука «a», поэтому нужен «an», а не «a».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>We use &quot;a&quot; or &quot;an&quot; to say what someone&apos;s job is. &quot;An&quot; goes before a word that starts with the sound of a, e, i, o or u, like &quot;artist&quot;: &quot;He&apos;s an artist.&quot;</source>
        <comment>new question 1.1</comment>
        <translation>Чтобы сказать, кем работает человек, используйте «a» или «an». «An» ставится перед словом, которое начинается со звука a, e, i, o или u, как «artist»: «He&apos;s an artist.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Engineer&quot; starts with an &quot;e&quot; sound, so it takes &quot;an&quot;: &quot;an engineer&quot;.</source>
        <comment>new question 1.2: a, a</comment>
        <translation>«Engineer» начинается со звука «e», поэтому нужен «an»: «an engineer».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Nurse&quot; starts with an &quot;n&quot; sound, so it takes &quot;a&quot;: &quot;a nurse&quot;.</source>
        <comment>new question 1.2: an, an</comment>
        <translation>«Nurse» начинается со звука «n», поэтому нужен «a»: «a nurse».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To say what someone&apos;s job is, use &quot;a&quot; or &quot;an&quot;. &quot;An&quot; goes before a word that starts with the sound of a, e, i, o or u, and &quot;a&quot; goes before other sounds: &quot;Anna is a nurse and her brother is an engineer.&quot;</source>
        <comment>new question 1.2</comment>
        <translation>Чтобы сказать, кем работает человек, используйте «a» или «an». «An» ставится перед словом, которое начинается со звука a, e, i, o или u, а «a» — перед другими звуками: «Anna is a nurse and her brother is an engineer.»</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;Every&quot; goes with one thing: &quot;Every dog is...&quot;, not &quot;Every dogs are...&quot;</source>
        <comment>new question 2.2: Every</comment>
        <translation>После «every» говорят об одном: «Every dog is...», а не «Every dogs are...»</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&quot;Which&quot; is for choosing from a few things we know (&quot;Which bus?&quot;); to ask about the way, use &quot;How&quot;.</source>
        <comment>new question 6.2: Which</comment>
        <translation>«Which» — для выбора из нескольких известных вариантов («Which bus?»); о способе спрашивают с «How».</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>For the place where we live, we say &quot;at home&quot;, like &quot;at work&quot; and &quot;at school&quot;, not &quot;in home&quot;.</source>
        <comment>new question 10.2: in</comment>
        <translation>Когда говорят, что кто-то дома, используют «at home», как «at work» и «at school», а не «in home».</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>To tell someone not to do something, start with &quot;Don&apos;t&quot; + the verb alone, with no &quot;you&quot;: &quot;Don&apos;t be late for the lesson tomorrow!&quot;</source>
        <comment>new question 12.1</comment>
        <translation>Чтобы попросить или велеть кому-то не делать чего-то, начните с «Don&apos;t» + инфинитив без частицы to, без «you»: «Don&apos;t be late for the lesson tomorrow!»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To give directions or tell someone what to do, start with the verb alone, with no &quot;you&quot; before it, as in &quot;Turn left&quot; and &quot;go straight on&quot;.</source>
        <comment>new question 12.2</comment>
        <translation>Чтобы объяснить дорогу или сказать кому-то, что делать, начните с инфинитива без частицы to, без «you» перед ним, как в «Turn left» и «go straight on».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Woman&quot; does not add -s: one woman, two women.</source>
        <comment>new question 13.1: womans</comment>
        <translation>К «woman» не добавляют -s: one woman, two women.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Day&quot; ends in a + y, so it just adds -s: days.</source>
        <comment>new question 13.1: daies</comment>
        <translation>«Day» оканчивается на a + y, поэтому просто получает -s: days.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If a noun ends in y and the letter before the y is not a, e, o or u, change y to i and add -es: &quot;cities&quot;. Some nouns ending in -f or -fe change to -ves: &quot;knives&quot;.</source>
        <comment>new question 13.1</comment>
        <translation>Если существительное оканчивается на y и перед y стоит не a, e, o или u, замените y на i и добавьте -es: «cities». Некоторые существительные на -f или -fe меняют окончание на -ves: «knives».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Child&quot; does not add -s: one child, two children.</source>
        <comment>new question 13.2: childs</comment>
        <translation>К «child» не добавляют -s: one child, two children.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some nouns do not add -s: child, children; man, men; woman, women. So &quot;Mr and Mrs Smith have got three children.&quot;</source>
        <comment>new question 13.2</comment>
        <translation>Некоторые существительные образуют множественное число без -s: child, children; man, men; woman, women. Поэтому «Mr and Mrs Smith have got three children.»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Hers&quot; is for something that belongs to her (&quot;The bag is hers&quot;), but here I see Anna, not her things: &quot;see her&quot;.</source>
        <comment>new question 14.1: hers</comment>
        <translation>«Hers» используют, когда говорят о том, что принадлежит ей («The bag is hers»), а здесь я вижу саму Анну, а не её вещи: «see her».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a verb like &quot;see&quot;, use me, you, him, her, it, us or them: &quot;I see her every day.&quot;</source>
        <comment>new question 14.1</comment>
        <translation>После глагола вроде «see» используйте me, you, him, her, it, us или them: «I see her every day.»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;Ours&quot; is for something that belongs to us (&quot;The car is ours&quot;), but here the help is for us, not for our things: &quot;help us&quot;.</source>
        <comment>new question 14.2: ours</comment>
        <translation>«Ours» используют, когда говорят о том, что принадлежит нам («The car is ours»), а здесь помощь нужна нам самим, а не нашим вещам: «help us».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a verb like &quot;help&quot;, use me, you, him, her, it, us or them: &quot;Can you help us, please?&quot;</source>
        <comment>new question 14.2</comment>
        <translation>После глагола вроде «help» используйте me, you, him, her, it, us или them: «Can you help us, please?»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After &quot;There isn&apos;t&quot;, use &quot;any&quot;, not &quot;some&quot;: &quot;There isn&apos;t any bread.&quot;</source>
        <comment>new question 15.1: some</comment>
        <translation>После «There isn&apos;t» используется «any», а не «some»: «There isn&apos;t any bread.»</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&quot;Go&quot; does not take -ed: its past is &quot;went&quot;.</source>
        <comment>new question 17.1: goed</comment>
        <translation>К «go» не добавляют -ed: в прошедшем времени — «went».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For a finished time in the past, like &quot;last Sunday&quot;, use the past simple. &quot;Go&quot; does not take -ed: go, went, gone. So &quot;We went to the beach.&quot;</source>
        <comment>new question 17.1</comment>
        <translation>Если время действия — законченный период в прошлом, например «last Sunday», используйте Past Simple. К «go» не добавляют -ed: go, went, gone. Поэтому «We went to the beach.»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Make past simple questions with &quot;did&quot; + the verb alone, as in &quot;did you go&quot; and &quot;did you eat&quot;: &quot;What did you eat for lunch yesterday?&quot;</source>
        <comment>new question 17.2</comment>
        <translation>Вопрос в Past Simple строится с помощью «did» + инфинитив без частицы to, как в «did you go» и «did you eat»: «What did you eat for lunch yesterday?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Big&quot; ends in i + g, so we double the &quot;g&quot;, as in &quot;hot, hotter&quot;: bigger.</source>
        <comment>new question 18.1: biger</comment>
        <translation>«Big» оканчивается на i + g, поэтому «g» удваивается, как в «hot, hotter»: bigger.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Short adjectives add -er, with &quot;than&quot; after them. &quot;Big&quot; ends in i + g, so the &quot;g&quot; doubles, as in &quot;hot, hotter&quot;: big, bigger. &quot;Your room is bigger than mine.&quot;</source>
        <comment>new question 18.1</comment>
        <translation>Короткие прилагательные образуют сравнительную степень с помощью -er, а после неё идёт «than». «Big» оканчивается на i + g, поэтому «g» удваивается, как в «hot, hotter»: big, bigger. «Your room is bigger than mine.»</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>We don&apos;t add -est to &quot;bad&quot;: we say bad, worse, worst.</source>
        <comment>new question 19.1: the baddest</comment>
        <translation>К «bad» не добавляют -est: bad, worse, worst.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Worst&quot; needs &quot;the&quot; here; without &quot;the&quot;, it needs a word like &quot;my&quot;: &quot;my worst day&quot;.</source>
        <comment>new question 19.1: worst</comment>
        <translation>Здесь перед «worst» нужно «the»; без «the» перед ним должно стоять слово вроде «my»: «my worst day».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Bad&quot; does not add -er or -est: bad, worse, worst. To say that no other hotel in the town is as bad, use &quot;the worst&quot;: &quot;This is the worst hotel in the town.&quot;</source>
        <comment>new question 19.1</comment>
        <translation>К «bad» не добавляют -er и -est: bad, worse, worst. Чтобы сказать, что хуже этой гостиницы в городе нет, используйте «the worst»: «This is the worst hotel in the town.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Most expensive&quot; needs &quot;the&quot; here; without &quot;the&quot;, it needs a word like &quot;my&quot;: &quot;my most expensive dress&quot;.</source>
        <comment>new question 19.2: most expensive</comment>
        <translation>Здесь перед «most expensive» нужно «the»; без «the» перед ним должно стоять слово вроде «my»: «my most expensive dress».</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Words like &quot;often&quot; go before a verb like &quot;go&quot;: &quot;We often go...&quot;</source>
        <comment>new question 20.2: go often</comment>
        <translation>Слова вроде «often» ставятся перед глаголом вроде «go»: «We often go...»</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;Lot&quot; goes in &quot;a lot of&quot; (&quot;a lot of water&quot;); after &quot;How&quot;, use &quot;much&quot; or &quot;many&quot;.</source>
        <comment>new question 21.1: lot</comment>
        <translation>«Lot» употребляется в сочетании «a lot of» («a lot of water»); после «How» нужно «much» или «many».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Any&quot; is for questions like &quot;Have you got any eggs?&quot;; to ask about a number, use &quot;How many&quot;.</source>
        <comment>new question 21.2: any</comment>
        <translation>«Any» используется в вопросах вроде «Have you got any eggs?»; чтобы спросить о количестве, используйте «How many».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;Like&quot; does not usually take &quot;am&quot; + -ing: we say &quot;I like her music&quot;.</source>
        <comment>new question 22.1: is playing, am liking</comment>
        <translation>«Like» обычно не употребляется в форме «am» + -ing: говорят «I like her music».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We say &quot;Anna is playing&quot; for now, and we usually say &quot;I like&quot;, not &quot;I am liking&quot;.</source>
        <comment>new question 22.1: plays, am liking</comment>
        <translation>О том, что происходит сейчас, говорят «Anna is playing», а вместо «I am liking» обычно говорят «I like».</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>With he, she or it, make present simple questions with &quot;does&quot; + the verb with no -s: &quot;Where does your sister work?&quot;</source>
        <comment>new question 23.1</comment>
        <translation>С he, she или it вопрос в Present Simple строится с помощью «does» + глагол без -s (инфинитив без частицы to): «Where does your sister work?»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With I, you, we and they, make present simple questions with &quot;Do&quot; + the verb alone: &quot;Do you have any pets?&quot;</source>
        <comment>new question 23.2</comment>
        <translation>С I, you, we и they вопрос в Present Simple строится с помощью «Do» + инфинитив без частицы to: «Do you have any pets?»</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>&quot;Where do you go...?&quot; asks about a habit, not about a plan for this summer.</source>
        <comment>new question 29.2: do you go</comment>
        <translation>«Where do you go...?» — вопрос о привычке, а не о планах на это лето.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;Where&quot;, &quot;are&quot; comes before &quot;you&quot;: &quot;Where are you going...?&quot;</source>
        <comment>new question 29.2: you are going</comment>
        <translation>После «Where» глагол «are» ставится перед «you»: «Where are you going...?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Here &quot;are&quot; needs the -ing form after it: &quot;are you going&quot;.</source>
        <comment>new question 29.2: are you go</comment>
        <translation>Здесь после «are» нужна форма на -ing: «are you going».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For future plans, use the present continuous, with &quot;are&quot; before &quot;you&quot; in a question: &quot;Where are you going on holiday this summer?&quot; &quot;To Italy.&quot;</source>
        <comment>new question 29.2</comment>
        <translation>Для планов на будущее используйте Present Continuous; в вопросе «are» ставится перед «you»: «Where are you going on holiday this summer?» «To Italy.»</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>After &quot;like&quot;, the next verb needs &quot;to&quot; or -ing: &quot;to get&quot; or &quot;getting&quot;.</source>
        <comment>new question 30.2: get</comment>
        <translation>После «like» глагол ставится с «to» или в форме на -ing: «to get» или «getting».</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&quot;Afraid&quot; is followed by &quot;of&quot;, not &quot;at&quot;; &quot;at&quot; goes with &quot;good&quot; (&quot;good at&quot;).</source>
        <comment>new question 32.1: at</comment>
        <translation>После «afraid» идёт «of», а не «at»; «at» употребляется с «good» («good at»).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>After a preposition like &quot;at&quot;, a verb takes the -ing form: &quot;at drawing&quot;.</source>
        <comment>new question 32.2: at draw</comment>
        <translation>После предлога, такого как «at», глагол принимает форму на -ing: «at drawing».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We say &quot;keen on&quot; something, but &quot;good at&quot; something.</source>
        <comment>new question 32.2: on drawing</comment>
        <translation>Говорят «keen on», но «good at».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A preposition is not followed by &quot;to&quot; + verb: we say &quot;good at drawing&quot;.</source>
        <comment>new question 32.2: at to draw</comment>
        <translation>После предлога не ставят «to» + глагол: говорят «good at drawing».</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>With &quot;you&apos;ll&quot; in the other part, the &quot;if&quot; part needs the present simple, not a past form: &quot;If you leave now, you&apos;ll catch the bus.&quot;</source>
        <comment>new question 36.1: left</comment>
        <translation>Если в другой части стоит «you&apos;ll», то в части с «if» нужен Present Simple, а не форма прошедшего времени: «If you leave now, you&apos;ll catch the bus.»</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;If I had&quot; is a past form for something that is not real, so the other part needs &quot;would&quot;, not &quot;will&quot;.</source>
        <comment>new question 37.1: had, will</comment>
        <translation>«If I had» — форма прошедшего времени для нереальной ситуации, поэтому в другой части нужно «would», а не «will».</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>&quot;Must&quot; is a modal verb, so it makes its negative with &quot;not&quot;, not with &quot;don&apos;t&quot;: &quot;You mustn&apos;t tell anyone.&quot;</source>
        <comment>new question 43.1: don&apos;t must</comment>
        <translation>«Must» — модальный глагол, поэтому отрицание с ним образуют с помощью «not», а не «don&apos;t»: «You mustn&apos;t tell anyone.»</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&quot;Is used to&quot; means &quot;finds something normal&quot; and is followed by a noun or -ing, not by &quot;be&quot;.</source>
        <comment>new question 45.2: is used to</comment>
        <translation>«Is used to» значит «привык к чему-то», и после него идёт существительное или форма на -ing, а не «be».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Used to&quot; + verb is for situations in the past that are not true now: there was a cinema in our street, but there isn&apos;t now.</source>
        <comment>new question 45.2</comment>
        <translation>«Used to» + глагол употребляется для ситуаций в прошлом, которых сейчас уже нет: раньше на нашей улице был кинотеатр, а теперь его нет.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>&quot;However&quot; cannot start the first part like this; it usually comes after a full stop, at the start of the second part: &quot;She was very tired. However, she finished her homework.&quot;</source>
        <comment>new question 50.1: However</comment>
        <translation>С «However» нельзя так начать первую часть; обычно оно стоит после точки, в начале второй части: «She was very tired. However, she finished her homework.»</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>To show a contrast here, &quot;but&quot; needs a subject and a verb after it: &quot;We enjoyed our holiday, but the weather was bad.&quot;</source>
        <comment>new question 50.2: but</comment>
        <translation>Чтобы выразить здесь противопоставление, после «but» нужны подлежащее и глагол: «We enjoyed our holiday, but the weather was bad.»</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&quot;In&quot; is for being inside a place (&quot;in the kitchen&quot;); after &quot;get&quot; (= arrive), &quot;home&quot; needs no preposition: &quot;get home&quot;.</source>
        <comment>new question 53.1: in</comment>
        <translation>«In» — о том, что кто-то находится внутри чего-то («in the kitchen»); после «get» (= прийти, добраться) перед «home» предлог не нужен: «get home».</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&quot;Very&quot; only makes &quot;bad&quot; stronger; to show a result with &quot;that&quot;, we need &quot;so&quot;.</source>
        <comment>new question 57.1: very</comment>
        <translation>«Very» только усиливает «bad»; чтобы выразить результат с «that», нужно «so».</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>&quot;Has been raining&quot; is the present perfect continuous, which connects to now, so it does not fit the past &quot;were&quot;.</source>
        <comment>new question 62.1: has been raining</comment>
        <translation>«Has been raining» — это Present Perfect Continuous, он связан с настоящим и поэтому не сочетается с прошедшим временем «were».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Have been working&quot; is the present perfect continuous, which connects to now, so it does not fit the past &quot;were&quot;.</source>
        <comment>new question 62.2: have been working</comment>
        <translation>«Have been working» — это Present Perfect Continuous, он связан с настоящим и поэтому не сочетается с прошедшим временем «were».</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&quot;Knew&quot; after &quot;if&quot; is for an unreal present, but knowing about the party was in the past, so it needs &quot;had known&quot;.</source>
        <comment>new question 65.1: knew</comment>
        <translation>«Knew» после «if» — для нереального настоящего, а о вечеринке я не знал в прошлом, поэтому нужно «had known».</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;Would have&quot; is not used after &quot;if&quot; in the third conditional; it needs the past perfect &quot;had played&quot;.</source>
        <comment>new question 65.2: would have won, would have played</comment>
        <translation>В условных предложениях третьего типа после «if» не ставится «would have»: нужен Past Perfect «had played».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;Will fly&quot; is for a whole future action, not one in progress at that moment.</source>
        <comment>new question 66.1: will fly</comment>
        <translation>«Will fly» описывает будущее действие целиком, а не действие, которое будет происходить в этот момент.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A clause after a comma that comments on the whole idea before it starts with &quot;which&quot;: &quot;The train was an hour late, which meant that we missed the start&quot; = and that meant.</source>
        <comment>new question 67.1</comment>
        <translation>Придаточное после запятой, которое комментирует всю предыдущую мысль целиком, начинается с «which»: «The train was an hour late, which meant that we missed the start» = «and that meant». Так передаётся русское «..., из-за чего мы пропустили начало».</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>This &quot;to&quot; is a preposition, not the &quot;to&quot; of an infinitive, so the base verb &quot;get&quot; cannot follow it.</source>
        <comment>new question 71.1: get</comment>
        <translation>Здесь «to» — предлог, а не частица инфинитива, поэтому после него не может стоять инфинитив без частицы to «get».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Be used to&quot; means that something is familiar. Its &quot;to&quot; is a preposition, so a noun or the -ing form follows: &quot;I&apos;m used to getting up early.&quot;</source>
        <comment>new question 71.1</comment>
        <translation>«Be used to» означает, что что-то стало привычным. «To» здесь — предлог, поэтому после него идёт существительное или форма на -ing: «I&apos;m used to getting up early.»</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>After &quot;forget&quot;, a verb takes &quot;to&quot; or -ing, never the base form alone: &quot;forget to buy&quot;.</source>
        <comment>new question 72.2: buy</comment>
        <translation>После «forget» глагол идёт с частицей «to» или в форме на -ing, но никогда не в виде инфинитива без частицы to: «forget to buy».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>To say that you are sure something did not happen in the past, use &quot;can&apos;t have&quot; or &quot;couldn&apos;t have&quot; + past participle: you can&apos;t / couldn&apos;t have seen Anna, because she was in Spain.</source>
        <comment>new question 73.1</comment>
        <translation>Чтобы сказать, что вы уверены, что чего-то в прошлом не было, используйте «can&apos;t have» или «couldn&apos;t have» + причастие прошедшего времени (по-русски «ты не мог её видеть»): «you can&apos;t / couldn&apos;t have seen Anna», потому что она была в Испании.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Can&apos;t have&quot; means that something was impossible, but the wet grass shows that it rained.</source>
        <comment>new question 73.2: can&apos;t</comment>
        <translation>«Can&apos;t have» значит, что что-то было невозможно, а мокрая трава показывает, что дождь был.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Needn&apos;t have&quot; is for something that happened but was not necessary; it is not a guess about the past.</source>
        <comment>new question 73.2: needn&apos;t</comment>
        <translation>«Needn&apos;t have» говорит о том, что произошло, хотя в этом не было необходимости; это не вывод о прошлом.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To say that you are almost sure about something in the past, use &quot;must have&quot; + past participle: the grass is wet, so it must have rained.</source>
        <comment>new question 73.2</comment>
        <translation>Чтобы сказать, что вы почти уверены в чём-то, что произошло в прошлом, используйте «must have» + причастие прошедшего времени (по-русски «должно быть, ночью шёл дождь»): трава мокрая, значит, «it must have rained».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Couldn&apos;t have&quot; says that something was impossible, but we really did cook all that food.</source>
        <comment>new question 74.1: couldn&apos;t</comment>
        <translation>«Couldn&apos;t have» говорит о том, что что-то было невозможно, а еду мы действительно приготовили.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Didn&apos;t need have cooked&quot; is not a correct form; we say &quot;didn&apos;t need to cook&quot;.</source>
        <comment>new question 74.1: didn&apos;t need</comment>
        <translation>«Didn&apos;t need have cooked» — неправильная форма; говорят «didn&apos;t need to cook».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Needn&apos;t have&quot; + past participle means you did something, but it was not necessary: we cooked a lot of food, but half the guests didn&apos;t come.</source>
        <comment>new question 74.1</comment>
        <translation>«Needn&apos;t have» + причастие прошедшего времени означает, что вы что-то сделали, но в этом не было необходимости (по-русски «зря мы столько готовили»): еды приготовили много, а половина гостей не пришла.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Needn&apos;t&quot; needs &quot;have&quot; before the past participle: &quot;needn&apos;t have hurried&quot;.</source>
        <comment>new question 74.2: I needn&apos;t hurried: the train was late.</comment>
        <translation>Между «needn&apos;t» и причастием прошедшего времени нужно «have»: «needn&apos;t have hurried».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;didn&apos;t need&quot; we use &quot;to&quot; + verb: &quot;I didn&apos;t need to hurry&quot;.</source>
        <comment>new question 74.2: I didn&apos;t need have hurried: the train was late.</comment>
        <translation>После «didn&apos;t need» идёт «to» + глагол: «I didn&apos;t need to hurry.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Needn&apos;t&quot; is a modal verb here, so no &quot;to&quot; follows it.</source>
        <comment>new question 74.2: I needn&apos;t to have hurried: the train was late.</comment>
        <translation>«Needn&apos;t» здесь — модальный глагол, поэтому после него не ставится «to».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Needn&apos;t have&quot; + past participle means you did something that was not necessary: I hurried, but the train was late, so there was no need.</source>
        <comment>new question 74.2</comment>
        <translation>«Needn&apos;t have» + причастие прошедшего времени означает, что вы сделали то, в чём не было необходимости: я спешил, а поезд опоздал, так что спешить было незачем.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;I wish&quot;, a present situation takes a past form, not the present &quot;have&quot;.</source>
        <comment>new question 75.1: have</comment>
        <translation>После «I wish» ситуация в настоящем выражается формой прошедшего времени, а не настоящим «have».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Will&quot; is for a real future; after &quot;I wish&quot;, a present situation takes the past &quot;had&quot;.</source>
        <comment>new question 75.1: will have</comment>
        <translation>«Will» — для реального будущего, а после «I wish» ситуация в настоящем выражается формой прошедшего времени «had».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We do not use &quot;would&quot; after &quot;I wish I&quot; for a state like &quot;have&quot;.</source>
        <comment>new question 75.1: would have</comment>
        <translation>После «I wish I» не используют «would» с глаголом состояния, таким как «have».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To wish that a present situation were different, use &quot;wish&quot; + past simple: &quot;I wish I had a bigger flat&quot; (but I don&apos;t).</source>
        <comment>new question 75.1</comment>
        <translation>Если вы хотите, чтобы ситуация в настоящем была другой, используйте «wish» + Past Simple (хотя по-русски «жаль, что у меня нет квартиры побольше» — настоящее время): «I wish I had a bigger flat» (но у меня её нет).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After &quot;wish&quot;, a present situation takes a past form, not the present &quot;doesn&apos;t live&quot;.</source>
        <comment>new question 75.2: doesn&apos;t live</comment>
        <translation>После «wish» ситуация в настоящем выражается формой прошедшего времени, а не настоящим «doesn&apos;t live».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We do not use &quot;would&quot; after &quot;she wishes she&quot; for her own situation.</source>
        <comment>new question 75.2: wouldn&apos;t live</comment>
        <translation>После «she wishes she» не используют «would», когда речь идёт о её собственной ситуации.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Wish&quot; + past simple is for a present situation that we want to be different: she lives far away now, so &quot;she wishes she didn&apos;t live so far away&quot;.</source>
        <comment>new question 75.2</comment>
        <translation>«Wish» + Past Simple выражает сожаление о ситуации в настоящем (хотя по-русски «жалеет, что живёт» — настоящее время): она сейчас живёт далеко, поэтому «she wishes she didn&apos;t live so far away».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;A little&quot; is for uncountable nouns, but &quot;minutes&quot; is a plural countable noun.</source>
        <comment>new question 76.1: a little</comment>
        <translation>«A little» — для неисчисляемых существительных, а «minutes» — исчисляемое во множественном числе.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Much&quot; is for uncountable nouns, but &quot;minutes&quot; can be counted.</source>
        <comment>new question 76.1: much</comment>
        <translation>«Much» — для неисчисляемых существительных, а минуты можно посчитать.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Little&quot; is for uncountable nouns and means &quot;not much&quot;; minutes can be counted.</source>
        <comment>new question 76.1: little</comment>
        <translation>«Little» — для неисчисляемых существительных и значит «not much» (мало), а минуты можно посчитать.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;A few&quot; means &quot;some, a small number&quot; and goes with plural countable nouns like &quot;minutes&quot;: &quot;We&apos;ve only got a few minutes.&quot;</source>
        <comment>new question 76.1</comment>
        <translation>«A few» значит «some, a small number» (несколько, небольшое количество) и употребляется с исчисляемыми существительными во множественном числе, такими как «minutes»: «We&apos;ve only got a few minutes.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;A few&quot; is for plural countable nouns, but &quot;time&quot; here is uncountable.</source>
        <comment>new question 76.2: a few</comment>
        <translation>«A few» — для исчисляемых существительных во множественном числе, а «time» здесь неисчисляемое.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Little&quot; means &quot;not much, not enough&quot;, which does not fit &quot;so let&apos;s have a coffee&quot;.</source>
        <comment>new question 76.2: little</comment>
        <translation>«Little» значит «not much» (мало, недостаточно), а это не согласуется с «so let&apos;s have a coffee».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;A little&quot; means &quot;some, a small amount&quot; and goes with uncountable nouns like &quot;time&quot;: we have some time, so we can have a coffee.</source>
        <comment>new question 76.2</comment>
        <translation>«A little» значит «some, a small amount» (немного) и употребляется с неисчисляемыми существительными, такими как «time»: время есть, поэтому можно выпить кофе.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Biggest&quot; and &quot;most&quot; are superlatives, but this pattern needs comparatives.</source>
        <comment>new question 77.1: biggest, most</comment>
        <translation>«Biggest» и «most» — превосходная степень, а в этой конструкции нужна сравнительная.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Big&quot; is a short adjective, so its comparative is &quot;bigger&quot;, not &quot;more big&quot;.</source>
        <comment>new question 77.1: more big, more</comment>
        <translation>«Big» — короткое прилагательное, его сравнительная степень — «bigger», а не «more big».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both parts need a comparative: &quot;most&quot; is a superlative, so use &quot;more&quot;.</source>
        <comment>new question 77.1: bigger, most</comment>
        <translation>В обеих частях нужна сравнительная степень: «most» — превосходная, поэтому нужно «more».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pattern &quot;the + comparative ..., the + comparative&quot; shows that two things change together: &quot;The bigger the room, the more it costs.&quot;</source>
        <comment>new question 77.1</comment>
        <translation>Конструкция «the + сравнительная степень ..., the + сравнительная степень» (чем ..., тем ...) показывает, что две вещи меняются вместе: «The bigger the room, the more it costs.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Both parts of this pattern need &quot;the&quot;: &quot;The older ..., the happier ...&quot;.</source>
        <comment>new question 77.2: Older he gets, happier he is.</comment>
        <translation>В обеих частях этой конструкции нужен «the»: «The older ..., the happier ...».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Old&quot; is a short adjective, so its comparative is &quot;older&quot;, not &quot;more old&quot;.</source>
        <comment>new question 77.2: The more old he gets, the happier he is.</comment>
        <translation>«Old» — короткое прилагательное, его сравнительная степень — «older», а не «more old».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;More happier&quot; uses two comparatives together, which is always wrong.</source>
        <comment>new question 77.2: The older he gets, the more happier he is.</comment>
        <translation>В «more happier» две сравнительные степени подряд, а это всегда ошибка.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the pattern &quot;the + comparative ..., the + comparative&quot;, each part starts with &quot;the&quot;: &quot;The older he gets, the happier he is.&quot;</source>
        <comment>new question 77.2</comment>
        <translation>В конструкции «the + сравнительная степень ..., the + сравнительная степень» (чем ..., тем ...) каждая часть начинается с «the»: «The older he gets, the happier he is.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pronoun like &quot;it&quot; cannot go after &quot;back&quot;; say &quot;give it back&quot;.</source>
        <comment>new question 78.1: back it</comment>
        <translation>Местоимение «it» не может стоять после «back»: говорят «give it back».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Give back&quot; needs an object here, the book: &quot;given it back&quot;.</source>
        <comment>new question 78.1: back</comment>
        <translation>Здесь глаголу «give back» нужно дополнение — книга: «given it back».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With a phrasal verb like &quot;give back&quot;, a pronoun object goes between the verb and &quot;back&quot;: &quot;He still hasn&apos;t given it back to me.&quot;</source>
        <comment>new question 78.1</comment>
        <translation>У фразового глагола «give back» (вернуть) дополнение-местоимение ставится между глаголом и «back»: «He still hasn&apos;t given it back to me.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Take up&quot; means to start a hobby or activity, not to look like someone.</source>
        <comment>new question 78.2: up</comment>
        <translation>«Take up» значит «начать заниматься чем-то» (например, хобби), а не «быть похожим на кого-то».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Take off&quot; means to remove clothes or to leave the ground, not to look like someone.</source>
        <comment>new question 78.2: off</comment>
        <translation>«Take off» значит «снять (одежду)» или «взлететь», а не «быть похожим на кого-то».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Take on&quot; means to accept work or give someone a job, not to look like someone.</source>
        <comment>new question 78.2: on</comment>
        <translation>«Take on» значит «взяться за работу» или «нанять кого-то», а не «быть похожим на кого-то».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Take after&quot; someone means to look or be like an older person in your family: &quot;Anna really takes after her mother.&quot;</source>
        <comment>new question 78.2</comment>
        <translation>«Take after» значит «быть похожим на старшего родственника» (пойти в кого-то): «Anna really takes after her mother.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wrong way round: &quot;in 2015&quot; needs &quot;moved&quot;, and &quot;ever since&quot; needs &quot;has lived&quot;.</source>
        <comment>new question 79.1: has moved, lived</comment>
        <translation>Всё наоборот: с «in 2015» нужно «moved», а с «ever since» — «has lived».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Ever since&quot; means up to now, so it needs the present perfect, not &quot;lived&quot;.</source>
        <comment>new question 79.1: moved, lived</comment>
        <translation>«Ever since» значит «с тех пор до сих пор», поэтому нужен Present Perfect, а не «lived».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;In 2015&quot; is a finished past time, so it needs &quot;moved&quot;, not &quot;has moved&quot;.</source>
        <comment>new question 79.1: has moved, has lived</comment>
        <translation>«In 2015» указывает на законченный момент в прошлом, поэтому нужно «moved», а не «has moved».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the past simple with a finished past time (&quot;moved to London in 2015&quot;) and the present perfect for a period up to now (&quot;has lived there ever since&quot;).</source>
        <comment>new question 79.1</comment>
        <translation>Используйте Past Simple с законченным моментом в прошлом («moved to London in 2015») и Present Perfect для периода до настоящего момента («has lived there ever since»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Last week&quot; is a finished past time, so it needs the past simple: &quot;I saw&quot;.</source>
        <comment>new question 79.2: I&apos;ve seen that film last week.</comment>
        <translation>«Last week» — законченный период в прошлом, поэтому нужен Past Simple: «I saw».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the past simple with a finished past time (&quot;I saw that film last week&quot;) and the present perfect for experience up to now, with no finished time (&quot;I&apos;ve seen that film twice&quot;).</source>
        <comment>new question 79.2</comment>
        <translation>Используйте Past Simple с законченным периодом в прошлом («I saw that film last week») и Present Perfect для опыта до настоящего момента без указания законченного времени («I&apos;ve seen that film twice»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;having our kitchen&quot;, we need the past participle &quot;painted&quot;, because the kitchen does not do the painting.</source>
        <comment>new question 80.1: paint</comment>
        <translation>После «having our kitchen» нужно причастие прошедшего времени «painted»: кухня ведь не красит сама.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Painting&quot; would mean that the kitchen is doing the painting; someone else paints it.</source>
        <comment>new question 80.1: painting</comment>
        <translation>«Painting» означало бы, что красит сама кухня, а её красит кто-то другой.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This pattern takes the past participle, not the to-infinitive: &quot;have something painted&quot;.</source>
        <comment>new question 80.1: to paint</comment>
        <translation>В этой конструкции нужно причастие прошедшего времени, а не инфинитив с частицей to: «have something painted».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To say that someone else does a job for us, use &quot;have&quot; or &quot;get&quot; + object + past participle: &quot;We&apos;re having our kitchen painted next week.&quot;</source>
        <comment>new question 80.1</comment>
        <translation>Чтобы сказать, что работу для нас делает кто-то другой, используйте «have» или «get» + дополнение + причастие прошедшего времени (по-русски «нам покрасят кухню»): «We&apos;re having our kitchen painted next week.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Tom repaired his bike&quot; means that Tom did the job himself.</source>
        <comment>new question 80.2: Tom repaired his bike.</comment>
        <translation>«Tom repaired his bike» значит, что Том починил велосипед сам.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Had repaired&quot; is the past perfect: Tom did the job himself, before another past time.</source>
        <comment>new question 80.2: Tom had repaired his bike.</comment>
        <translation>«Had repaired» — это Past Perfect: Том сам починил велосипед до другого момента в прошлом.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Have&quot; or &quot;get&quot; + object + past participle shows that someone else did the job: &quot;Tom had / got his bike repaired.&quot;</source>
        <comment>new question 80.2</comment>
        <translation>«Have» или «get» + дополнение + причастие прошедшего времени показывает, что работу сделал кто-то другой (по-русски «Тому починили велосипед»): «Tom had / got his bike repaired.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Can&apos;t she&quot; follows a positive sentence, but &quot;She can&apos;t drive&quot; is negative.</source>
        <comment>new question 81.1: can&apos;t she</comment>
        <translation>«Can&apos;t she» ставится после утвердительного предложения, а «She can&apos;t drive» — отрицательное.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tag repeats the verb from the sentence, here &quot;can&quot;, not &quot;does&quot;.</source>
        <comment>new question 81.1: does she</comment>
        <translation>Разделительный вопрос (question tag) повторяет глагол из самого предложения, здесь «can», а не «does».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In &quot;She can&apos;t drive, can she?&quot;, the tag repeats the modal verb (&quot;can&quot; from &quot;can&apos;t&quot;) and is positive after a negative sentence.</source>
        <comment>new question 81.1</comment>
        <translation>В предложении «She can&apos;t drive, can she?» разделительный вопрос (question tag) повторяет модальный глагол («can» из «can&apos;t»), а после отрицательного предложения он утвердительный.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Am not I&quot; has the wrong word order; the usual tag after &quot;I&apos;m&quot; is &quot;aren&apos;t I&quot;.</source>
        <comment>new question 81.2: am not I</comment>
        <translation>В «am not I» неверный порядок слов; обычный разделительный вопрос (question tag) после «I&apos;m» — «aren&apos;t I».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is&quot; goes with he, she or it, never with &quot;I&quot;.</source>
        <comment>new question 81.2: isn&apos;t I</comment>
        <translation>«Is» употребляется с «he», «she», «it», но никогда с «I».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sentence has &quot;am&quot; (&quot;I&apos;m&quot;), not &quot;do&quot;, so the tag cannot use &quot;don&apos;t&quot;.</source>
        <comment>new question 81.2: don&apos;t I</comment>
        <translation>В предложении есть «am» («I&apos;m»), а не «do», поэтому в разделительном вопросе (question tag) не может быть «don&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a positive sentence with &quot;I&apos;m&quot;, the negative tag is &quot;aren&apos;t I&quot;, an exception to the usual rule: &quot;I&apos;m next in the queue, aren&apos;t I?&quot;</source>
        <comment>new question 81.2</comment>
        <translation>После утвердительного предложения с «I&apos;m» отрицательный разделительный вопрос (question tag) — «aren&apos;t I» (это исключение из общего правила): «I&apos;m next in the queue, aren&apos;t I?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;So have I&quot; agrees with a positive statement, but &quot;never&quot; makes this one negative.</source>
        <comment>new question 82.1: So</comment>
        <translation>«So have I» соглашается с утвердительным высказыванием, а «never» делает это высказывание отрицательным.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Either&quot; goes at the end of a negative clause: &quot;I haven&apos;t either&quot;.</source>
        <comment>new question 82.1: Either</comment>
        <translation>«Either» ставится в конце отрицательного предложения: «I haven&apos;t either».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To agree with a negative statement, use &quot;neither&quot; or &quot;nor&quot; + helping verb + subject: &quot;Neither have I&quot; and &quot;Nor have I&quot; are both correct.</source>
        <comment>new question 82.1</comment>
        <translation>Чтобы согласиться с отрицательным высказыванием (по-русски «я тоже не был»), используйте «neither» или «nor» + вспомогательный глагол + подлежащее: верны оба варианта, «Neither have I.» и «Nor have I.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Does&quot; would repeat a present simple verb, but the first clause has &quot;can&quot;.</source>
        <comment>new question 82.2: does</comment>
        <translation>«Does» повторяло бы глагол в Present Simple, а в первой части стоит «can».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is&quot; would repeat the verb &quot;be&quot;, but the first clause has &quot;can&quot;.</source>
        <comment>new question 82.2: is</comment>
        <translation>«Is» повторяло бы глагол «be», а в первой части стоит «can».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To add a positive statement about someone else, use &quot;so&quot; + the verb from the first clause + subject. The first clause has &quot;can&quot;, so &quot;and so can his sister&quot;.</source>
        <comment>new question 82.2</comment>
        <translation>Чтобы добавить утвердительное высказывание о ком-то ещё (по-русски «и его сестра тоже»), используйте «so» + глагол из первой части + подлежащее. В первой части стоит модальный глагол «can», поэтому «and so can his sister».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;In&quot; does not follow &quot;rely&quot;; the preposition after it is &quot;on&quot; (or the formal &quot;upon&quot;).</source>
        <comment>new question 83.1: in</comment>
        <translation>После «rely» не ставится «in»: нужен предлог «on» (или более официальный «upon»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Rely&quot; always takes &quot;on&quot; (or the formal &quot;upon&quot;), not &quot;to&quot;: &quot;rely on Anna&quot;.</source>
        <comment>new question 83.1: to</comment>
        <translation>После «rely» всегда идёт «on» (или более официальное «upon»), а не «to»: «rely on Anna» (полагаться на Анну).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Rely&quot; always takes &quot;on&quot; (or the formal &quot;upon&quot;), not &quot;of&quot;: &quot;rely on Anna&quot;.</source>
        <comment>new question 83.1: of</comment>
        <translation>После «rely» всегда идёт «on» (или более официальное «upon»), а не «of»: «rely on Anna» (полагаться на Анну).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;Every player&quot; takes &quot;has&quot;, not &quot;have&quot;, and &quot;last week&quot; needs the past simple anyway.</source>
        <comment>new question 84.2: have been</comment>
        <translation>«Every player» требует «has», а не «have», да и с «last week» в любом случае нужен Past Simple.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&quot;Worth&quot; takes the -ing form or a noun, never the to-infinitive: &quot;worth taking&quot;.</source>
        <comment>new question 87.1: to take</comment>
        <translation>После «worth» идёт форма на -ing или существительное, но никогда не инфинитив с частицей to (хотя по-русски здесь «брать»): «worth taking».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;Worth&quot; takes the -ing form or a noun, never the to-infinitive: &quot;worth watching&quot;.</source>
        <comment>new question 87.2: to watch</comment>
        <translation>После «worth» идёт форма на -ing или существительное, но никогда не инфинитив с частицей to: «worth watching».</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&quot;Unless&quot; already means &quot;if not&quot;, so &quot;unless you don&apos;t hurry&quot; would mean &quot;if you hurry&quot;, which changes the meaning.</source>
        <comment>new question 90.2: Unless you don&apos;t hurry, we&apos;ll be late.</comment>
        <translation>«Unless» уже значит «if not», поэтому «unless you don&apos;t hurry» значило бы «if you hurry» (если поспешишь), а это меняет смысл.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;Be&quot; is the base form, not a present form: &quot;our team&quot; needs &quot;is&quot; or &quot;are&quot;.</source>
        <comment>new question 91.1: be</comment>
        <translation>«Be» — инфинитив без частицы to, а не форма настоящего времени: с «our team» нужно «is» или «are».</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;Anything but&quot; means &quot;not at all&quot;, which cannot explain why we hardly left the hotel.</source>
        <comment>new question 92.2: anything but</comment>
        <translation>«Anything but» значит «совсем не», а это не объясняет, почему мы почти не выходили из отеля.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>In this kind of condition &quot;would&quot; goes in the result, not after &quot;if&quot;, and a past condition needs &quot;hadn&apos;t missed&quot;.</source>
        <comment>new question 93.1: wouldn&apos;t miss, would be</comment>
        <translation>В таком условном предложении «would» ставится в части с результатом, а не после «if», а для условия в прошлом нужно «hadn&apos;t missed».</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;Would&quot; is for a habit in the past, but &quot;I&apos;m on the phone&quot; and &quot;It&apos;s so annoying&quot; are about now.</source>
        <comment>new question 94.2: would</comment>
        <translation>«Would» — для привычки в прошлом, а «I&apos;m on the phone» и «It&apos;s so annoying» говорят о настоящем.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is always&quot; needs the -ing form (&quot;is always asking&quot;), not the infinitive &quot;start&quot;.</source>
        <comment>new question 94.2: is always</comment>
        <translation>После «is always» нужна форма на -ing («is always asking» — это Present Continuous), а не инфинитив «start».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Used to&quot; is about the past, but this still happens now: &quot;It&apos;s so annoying!&quot;</source>
        <comment>new question 94.2: used to</comment>
        <translation>«Used to» относится к прошлому, а это происходит и сейчас: «It&apos;s so annoying!»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Will&quot; + infinitive without &quot;to&quot; can describe a typical, often annoying, habit in the present: &quot;Whenever I&apos;m on the phone, my son will start asking me questions.&quot;</source>
        <comment>new question 94.2</comment>
        <translation>«Will» + инфинитив без частицы to может описывать типичную, часто раздражающую привычку в настоящем: «Whenever I&apos;m on the phone, my son will start asking me questions.»</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>&quot;Because of the snow&quot; would make the snow the reason for the match going ahead, but it was the snow that stopped it.</source>
        <comment>new question 100.1: Because of</comment>
        <translation>С «Because of the snow» получается, что матч состоялся бы из-за снега, хотя на самом деле именно снег ему помешал.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&quot;Must have warned&quot; means &quot;I&apos;m sure he warned us&quot;, which clashes with &quot;We drove for an hour for nothing&quot;.</source>
        <comment>new question 102.1: must</comment>
        <translation>«Must have warned» значит «я уверен, что он нас предупредил», а это противоречит «We drove for an hour for nothing».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Needn&apos;t have warned&quot; means warning us was not necessary, but it would have saved us an hour.</source>
        <comment>new question 102.1: needn&apos;t</comment>
        <translation>«Needn&apos;t have warned» значит «можно было и не предупреждать», но ведь это сберегло бы нам час.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Could have&quot; and &quot;should have&quot; + past participle criticise someone for not doing something: &quot;Tom could have warned us!&quot; means he didn&apos;t warn us, and he should have.</source>
        <comment>new question 102.1</comment>
        <translation>«Could have» и «should have» + причастие прошедшего времени выражают упрёк в том, что человек чего-то не сделал: «Tom could have warned us!» (= «Мог бы и предупредить!») значит, что он не предупредил, а надо было.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;Were I known&quot; would be a passive (&quot;if I were known&quot;), which makes no sense with &quot;about the problem&quot;; an unreal past condition needs &quot;Had I known&quot;.</source>
        <comment>new question 103.1: Were</comment>
        <translation>«Were I known» было бы страдательным залогом («if I were known» — если бы меня знали), а с «about the problem» это не имеет смысла; для нереального условия в прошлом нужно «Had I known».</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;Having&quot; cannot go straight before an adjective like &quot;bad&quot;: it would need &quot;been&quot; (&quot;having been so bad&quot;).</source>
        <comment>new question 104.2: having</comment>
        <translation>«Having» не ставится прямо перед прилагательным вроде «bad»: нужно было бы «been» («having been so bad»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A to-infinitive cannot be the verb of a clause like this with its own subject: it must be &quot;The weather being so bad&quot;.</source>
        <comment>new question 104.2: to be</comment>
        <translation>Инфинитив с частицей to не может быть глаголом такого оборота с собственным подлежащим: нужно «The weather being so bad».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Been&quot; is a past participle and needs &quot;having&quot; before it; alone it leaves the clause without a verb.</source>
        <comment>new question 104.2: been</comment>
        <translation>«Been» — причастие прошедшего времени, и перед ним нужно «having»; без него в обороте нет глагола.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A participle clause can have its own subject: &quot;The weather being so bad&quot; means &quot;as the weather was so bad&quot; and gives the reason for the main clause.</source>
        <comment>new question 104.2</comment>
        <translation>Причастный оборот может иметь собственное подлежащее (независимый, или абсолютный, причастный оборот): «The weather being so bad» значит «as the weather was so bad» (так как погода была такой плохой) и указывает на причину того, о чём говорится в главном предложении.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&quot;How tired she is&quot; is an exclamation or part of a reported question; it cannot mean &quot;no matter how&quot;.</source>
        <comment>new question 108.2: How</comment>
        <translation>«How tired she is» — это восклицание или часть косвенного вопроса; значения «неважно, насколько» у него нет.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>In informal speech we often drop unstressed words at the start of a sentence: &quot;(It) sounds good&quot;, &quot;(Do you) want a coffee?&quot;, &quot;(It) doesn&apos;t matter&quot;, &quot;(I&apos;ll) see you later&quot;, &quot;(Are you) ready?&quot;</source>
        <comment>new question 110.1</comment>
        <translation>В неформальной речи часто опускают безударные слова в начале предложения: «(It) sounds good», «(Do you) want a coffee?», «(It) doesn&apos;t matter», «(I&apos;ll) see you later», «(Are you) ready?»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;For&quot; cannot go before &quot;not to&quot; + verb; a negative purpose is &quot;so as not to&quot; or &quot;in order not to&quot;: &quot;so as not to wake the baby&quot;.</source>
        <comment>new question 111.1: for not to</comment>
        <translation>«For» не ставится перед «not to» + глагол, хотя по-русски и говорят «для того чтобы не»; отрицательная цель выражается с помощью «so as not to» или «in order not to»: «so as not to wake the baby».</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&quot;Much&quot; does not describe the noise; the gap needs an adjective that does, such as &quot;loud&quot;.</source>
        <comment>new question 113.2: much</comment>
        <translation>«Much» не описывает шум; здесь нужно прилагательное, которое его описывает, например «loud».</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>When &quot;have&quot; + person means &quot;cause someone to be doing something&quot;, it takes the -ing form, not a to-infinitive: &quot;had the whole audience laughing&quot;.</source>
        <comment>new question 115.1: to laugh</comment>
        <translation>Когда «have» + человек значит «сделать так, что кто-то что-то делает», после него идёт форма на -ing, а не инфинитив с частицей to: «had the whole audience laughing».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When &quot;can&apos;t have&quot; + person means &quot;can&apos;t allow&quot;, it takes the -ing form, not a to-infinitive: &quot;I can&apos;t have you walking home&quot;.</source>
        <comment>new question 115.2: to walk</comment>
        <translation>Когда «can&apos;t have» + человек значит «не могу допустить», после него идёт форма на -ing, а не инфинитив с частицей to: «I can&apos;t have you walking home».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;In order to&quot; is followed by the infinitive (&quot;in order to move&quot;), not the -ing form.</source>
        <comment>new question 116.1: in order to moving</comment>
        <translation>После «in order to» идёт инфинитив («in order to move»), а не форма на -ing.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;In order to&quot; is followed by the infinitive (&quot;in order to buy&quot;), not the -ing form.</source>
        <comment>new question 116.2: in order to</comment>
        <translation>После «in order to» идёт инфинитив («in order to buy»), а не форма на -ing.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;Did I&quot; needs the infinitive without &quot;to&quot; (&quot;did I sit&quot;), and &quot;sat&quot; for the earlier action needs &quot;had&quot;.</source>
        <comment>new question 117.1: did I, when</comment>
        <translation>После «did I» нужен инфинитив без частицы to («did I sit»), а с «sat» для более раннего действия нужно «had».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A main verb like &quot;see&quot; cannot go before the subject; here the inversion uses &quot;did&quot;: &quot;did we see&quot;, not &quot;saw we&quot;.</source>
        <comment>new question 117.2: saw we</comment>
        <translation>Смысловой глагол вроде «see» не ставится перед подлежащим; здесь инверсия строится с помощью «did»: «did we see», а не «saw we».</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;In what&quot; would need something missing in its clause (&quot;in what my parents gave me&quot;), but &quot;my parents could help me with the rent&quot; is complete; to say in what way I was lucky, use &quot;in that&quot;.</source>
        <comment>new question 118.2: in what</comment>
        <translation>После «in what» в придаточном чего-то должно не хватать («in what my parents gave me»), а «my parents could help me with the rent» — законченное предложение; чтобы объяснить, в каком отношении мне повезло, нужно «in that».</translation>
    </message>
    <message>
        <location line="-399"/>
        <source>&quot;Rely&quot; (= trust someone to help or to do something) is followed by &quot;on&quot;: &quot;We can always rely on Anna.&quot;</source>
        <comment>new question 83.1</comment>
        <translation>После «rely» (полагаться) идёт предлог «on», как в русском «полагаться на»: «We can always rely on Anna.»</translation>
    </message>
    <message>
        <location line="-758"/>
        <source>&quot;Were you eat&quot; is not English: in the past we ask with &quot;did&quot; + the verb: &quot;What did you eat?&quot;</source>
        <comment>new question 17.2: were, eat</comment>
        <translation>«Were you eat» — так не говорят: в прошедшем времени вопрос строится с «did» + глагол: «What did you eat?»</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>&quot;Are you know&quot; is not English: with &quot;know&quot; we ask with &quot;do&quot;: &quot;Do you know that girl?&quot;</source>
        <comment>new question 22.2: Are, know</comment>
        <translation>«Are you know» — так не говорят: с глаголом «know» вопрос строится с «do»: «Do you know that girl?»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;Is your sister work&quot; is not English: for her job we ask with &quot;does&quot;: &quot;Where does your sister work?&quot;</source>
        <comment>new question 23.1: is, work</comment>
        <translation>«Is your sister work» — так не говорят: о работе спрашивают с «does»: «Where does your sister work?»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Are you have&quot; is not English: with &quot;have&quot; we ask with &quot;do&quot;: &quot;Do you have any pets?&quot;</source>
        <comment>new question 23.2: Are, have</comment>
        <translation>«Are you have» — так не говорят: с глаголом «have» вопрос строится с «do»: «Do you have any pets?»</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&quot;Are you play&quot; is not English, and the answer &quot;Yes, I can&quot; shows the question: &quot;Can you play the guitar?&quot;</source>
        <comment>new question 26.2: Are</comment>
        <translation>«Are you play» — так не говорят, а ответ «Yes, I can» подсказывает вопрос: «Can you play the guitar?»</translation>
    </message>
    <message>
        <location line="+658"/>
        <source>&quot;At&quot; is for places; the owner of something follows &quot;belong to&quot;.</source>
        <comment>new question 83.2: at</comment>
        <translation>«At» указывает на место, а владельца вводит «belong to».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;For&quot; does not follow &quot;belong&quot;; the owner comes after &quot;belong to&quot;.</source>
        <comment>new question 83.2: for</comment>
        <translation>После «belong» не ставится «for»: владельца вводит «belong to».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Belong&quot; needs &quot;to&quot; before the owner, even when &quot;who&quot; comes at the start of the question.</source>
        <comment>new question 83.2: - (=nothing)</comment>
        <translation>Перед владельцем глаголу «belong» нужен предлог «to», даже если «who» стоит в начале вопроса.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Belong&quot; is followed by &quot;to&quot; when we talk about who owns something, and in a question the preposition goes at the end: &quot;Who does this bag belong to?&quot;</source>
        <comment>new question 83.2</comment>
        <translation>Когда говорят о том, кому что-то принадлежит, после «belong» идёт «to», а в вопросе предлог ставится в конце (по-русски просто «Чья это сумка?»): «Who does this bag belong to?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Every&quot; cannot go straight before &quot;of&quot;; we say &quot;every one of the children&quot;.</source>
        <comment>new question 84.1: Every</comment>
        <translation>«Every» не ставится прямо перед «of»; говорят «every one of the children».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Whole&quot; needs &quot;the&quot; or another word before it: &quot;the whole class&quot;.</source>
        <comment>new question 84.1: Whole</comment>
        <translation>Перед «whole» нужен «the» или другое слово: «the whole class».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Each of&quot; and &quot;all of&quot; can go before &quot;the&quot; + a plural noun, so &quot;Each of the children&quot; and &quot;All of the children&quot; are both correct.</source>
        <comment>new question 84.1</comment>
        <translation>«Each of» и «all of» могут стоять перед «the» + существительное во множественном числе, поэтому верны оба варианта: «Each of the children» и «All of the children».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Every player&quot; is singular, so the verb is &quot;was&quot;, not &quot;were&quot;, although it means all the players.</source>
        <comment>new question 84.2: were</comment>
        <translation>«Every player» — единственное число, поэтому нужен глагол «was», а не «were», хотя речь идёт обо всех игроках.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Every&quot; goes with a singular countable noun and a singular verb: &quot;Every player in the team was given a new shirt.&quot;</source>
        <comment>new question 84.2</comment>
        <translation>«Every» употребляется с исчисляемым существительным в единственном числе и глаголом в единственном числе (как и русское «каждый получил»): «Every player in the team was given a new shirt.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Police&quot; never takes a singular verb, although it has no -s.</source>
        <comment>new question 85.1: has</comment>
        <translation>«Police» никогда не употребляется с глаголом в единственном числе, хотя окончания -s у него нет.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;The police&quot; means the officers as a group and takes a plural verb: &quot;The police have arrested a man.&quot;</source>
        <comment>new question 85.1</comment>
        <translation>«The police» обозначает полицейских как группу и употребляется с глаголом во множественном числе, в отличие от русского «полиция задержала»: «The police have arrested a man.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;News&quot; looks plural but is uncountable, so it never takes &quot;are&quot;.</source>
        <comment>new question 85.2: are</comment>
        <translation>«News» похоже на множественное число, но это неисчисляемое существительное, поэтому с ним не бывает «are».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;News&quot; ends in -s but is uncountable, so it takes a singular verb: &quot;The news is not good.&quot;</source>
        <comment>new question 85.2</comment>
        <translation>«News» оканчивается на -s, но это неисчисляемое существительное, поэтому глагол ставится в единственном числе, в отличие от русского «новости»: «The news is not good.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Unless&quot; means &quot;if not&quot;: &quot;take a jumper if it doesn&apos;t get cold&quot; makes no sense.</source>
        <comment>new question 86.1: unless</comment>
        <translation>«Unless» значит «if not»: фраза «take a jumper if it doesn&apos;t get cold» лишена смысла.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So that&quot; shows purpose, but you do not take a jumper to make it cold.</source>
        <comment>new question 86.1: so that</comment>
        <translation>«So that» выражает цель, а свитер берут не для того, чтобы похолодало.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In case&quot; means &quot;because something might happen&quot;: take a jumper now because it might get cold later.</source>
        <comment>new question 86.1</comment>
        <translation>«In case» значит «because something might happen» (на случай, если): возьми свитер сейчас, потому что позже может похолодать.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In case of&quot; is followed by a noun (&quot;in case of fire&quot;), not by a subject and verb.</source>
        <comment>new question 86.2: in case of</comment>
        <translation>После «in case of» идёт существительное («in case of fire»), а не подлежащее и сказуемое.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Unless&quot; means &quot;if not&quot;: &quot;I&apos;ll write it down if I don&apos;t forget it&quot; makes no sense.</source>
        <comment>new question 86.2: unless</comment>
        <translation>«Unless» значит «if not»: фраза «I&apos;ll write it down if I don&apos;t forget it» лишена смысла.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So that&quot; shows purpose, but I don&apos;t write the address down in order to forget it.</source>
        <comment>new question 86.2: so that</comment>
        <translation>«So that» выражает цель, а адрес записывают не для того, чтобы его забыть.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In case&quot; + subject + verb means &quot;because something might happen&quot;: I&apos;ll write the address down now because I might forget it.</source>
        <comment>new question 86.2</comment>
        <translation>«In case» + подлежащее + сказуемое значит «because something might happen» (на случай, если): я запишу адрес сейчас, потому что могу его забыть.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Worth&quot; is not followed by the base verb; it takes the -ing form.</source>
        <comment>new question 87.1: take</comment>
        <translation>После «worth» не ставится инфинитив без частицы to: нужна форма на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Worth&quot; is followed by the -ing form or by a noun: &quot;It&apos;s not worth taking a taxi.&quot;</source>
        <comment>new question 87.1</comment>
        <translation>После «worth» идёт форма на -ing или существительное (по-русски «не стоит брать такси»): «It&apos;s not worth taking a taxi.»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;Worth&quot; is not followed by the base verb; it takes the -ing form.</source>
        <comment>new question 87.2: watch</comment>
        <translation>После «worth» не ставится инфинитив без частицы to: нужна форма на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Worth&quot; is followed by the -ing form, so &quot;worth watching&quot; and &quot;worth seeing&quot; are both correct.</source>
        <comment>new question 87.2</comment>
        <translation>После «worth» идёт форма на -ing, поэтому верны и «worth watching», и «worth seeing».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Furniture&quot; is uncountable, so it has no plural with -s.</source>
        <comment>new question 88.1: furnitures</comment>
        <translation>«Furniture» — неисчисляемое существительное, множественного числа на -s у него нет.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Chair&quot; can be counted, so here &quot;some&quot; needs the plural: &quot;some new chairs&quot;.</source>
        <comment>new question 88.1: chair</comment>
        <translation>«Chair» — исчисляемое существительное, поэтому здесь после «some» нужно множественное число: «some new chairs».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Furniture&quot; is uncountable, so it has no plural and goes with &quot;some&quot; as it is; &quot;chairs&quot;, a plural countable noun, also fits: &quot;some new furniture / chairs&quot;.</source>
        <comment>new question 88.1</comment>
        <translation>«Furniture» — неисчисляемое существительное, поэтому множественного числа у него нет и с «some» оно стоит без изменений; подходит и исчисляемое «chairs» во множественном числе: «some new furniture / chairs».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Luggage&quot; is uncountable, so it has no plural with -s.</source>
        <comment>new question 88.2: luggages</comment>
        <translation>«Luggage» — неисчисляемое существительное, множественного числа на -s у него нет.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Bags&quot; can be counted, so the question needs &quot;How many bags&quot;, not &quot;How much&quot;.</source>
        <comment>new question 88.2: bags</comment>
        <translation>«Bags» можно посчитать, поэтому нужен вопрос «How many bags», а не «How much».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Luggage&quot; is uncountable, so we ask &quot;How much luggage?&quot; To count it, say &quot;a piece of luggage&quot;.</source>
        <comment>new question 88.2</comment>
        <translation>«Luggage» (багаж) — неисчисляемое существительное, поэтому спрашивают «How much luggage?» Чтобы его посчитать, говорят «a piece of luggage».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Very&quot; goes with an adjective&apos;s base form (&quot;very expensive&quot;), not with a comparative.</source>
        <comment>new question 89.1: very</comment>
        <translation>«Very» ставится перед прилагательным в положительной степени («very expensive»), а не перед сравнительной степенью.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Many&quot; goes before &quot;more&quot; only with a plural noun (&quot;many more phones&quot;), not with an adjective.</source>
        <comment>new question 89.1: many</comment>
        <translation>«Many» ставится перед «more» только с существительным во множественном числе («many more phones»), а не с прилагательным.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To make a comparative stronger, put &quot;much&quot;, &quot;far&quot; or &quot;a lot&quot; before it: &quot;far / a lot more expensive&quot;. Both are correct.</source>
        <comment>new question 89.1</comment>
        <translation>Чтобы усилить сравнительную степень, поставьте перед ней «much», «far» или «a lot» (намного, гораздо): «far / a lot more expensive». Верны оба варианта.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Very&quot; goes with &quot;good&quot; or &quot;well&quot;, not with the comparative &quot;better&quot;.</source>
        <comment>new question 89.2: very</comment>
        <translation>«Very» ставится перед «good» или «well», а не перед сравнительной степенью «better».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Better&quot; is already a comparative, so &quot;more better&quot; is wrong.</source>
        <comment>new question 89.2: more</comment>
        <translation>«Better» — уже сравнительная степень, поэтому «more better» — ошибка.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Better&quot; is a comparative, and &quot;much&quot; before it makes it stronger: &quot;I feel much better today.&quot;</source>
        <comment>new question 89.2</comment>
        <translation>«Better» — сравнительная степень, и «much» перед ней её усиливает (гораздо лучше): «I feel much better today.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;If&quot; gives the opposite meaning: people with a ticket could not come in.</source>
        <comment>new question 90.1: if</comment>
        <translation>С «if» смысл получается обратный: не смогли бы войти как раз те, у кого есть билет.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Except&quot; means &quot;apart from&quot;; it cannot start a condition with a subject and verb.</source>
        <comment>new question 90.1: except</comment>
        <translation>«Except» значит «apart from» (кроме); им нельзя начать условие с подлежащим и сказуемым.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Without&quot; needs a noun or -ing (&quot;without a ticket&quot;), not a subject and verb.</source>
        <comment>new question 90.1: without</comment>
        <translation>После «without» нужно существительное или форма на -ing («without a ticket»), а не подлежащее и сказуемое.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Unless&quot; means &quot;if not&quot;: &quot;You can&apos;t come in unless you have a ticket&quot; = You can&apos;t come in if you don&apos;t have a ticket.</source>
        <comment>new question 90.1</comment>
        <translation>«Unless» значит «if not» (если не): «You can&apos;t come in unless you have a ticket» = «You can&apos;t come in if you don&apos;t have a ticket.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;We won&apos;t be late&quot; changes the meaning: if you don&apos;t hurry, we will be late.</source>
        <comment>new question 90.2: Unless you hurry, we won&apos;t be late.</comment>
        <translation>«We won&apos;t be late» меняет смысл: если не поспешить, мы опоздаем.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After &quot;unless&quot;, use a present tense for the future, not &quot;will&quot;.</source>
        <comment>new question 90.2: Unless you will hurry, we&apos;ll be late.</comment>
        <translation>После «unless» будущее выражается настоящим временем, а не «will».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Unless&quot; means &quot;if not&quot;, so &quot;If you don&apos;t hurry&quot; becomes &quot;Unless you hurry&quot;, and the rest of the sentence stays the same.</source>
        <comment>new question 90.2</comment>
        <translation>«Unless» значит «if not» (если не), поэтому «If you don&apos;t hurry» превращается в «Unless you hurry», а остальная часть предложения не меняется.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;Team&quot; is a collective noun: the singular &quot;is&quot; sees the team as one unit, the plural &quot;are&quot; thinks of its players. Both are correct, and the plural is common in British English.</source>
        <comment>new question 91.1</comment>
        <translation>«Team» — собирательное существительное: глагол в единственном числе («is») представляет команду как единое целое, во множественном («are») — как отдельных игроков. Верны оба варианта, а множественное число особенно распространено в британском английском.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Have&quot; treats the committee as its members, but &quot;its&quot; treats it as one unit: the verb and the pronoun must match.</source>
        <comment>new question 91.2: have</comment>
        <translation>«Have» представляет комитет как отдельных его членов, а «its» — как единое целое; глагол и местоимение должны согласовываться в числе.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Are made&quot; would be a passive form, and a passive cannot take the object &quot;its decision&quot;.</source>
        <comment>new question 91.2: are</comment>
        <translation>«Are made» — это страдательный залог, а после него не может стоять дополнение «its decision».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A collective noun can take a singular or a plural verb, but the verb must match the pronouns. &quot;Its&quot; sees the committee as one unit, so the verb is singular too: &quot;The committee has made its decision.&quot;</source>
        <comment>new question 91.2</comment>
        <translation>Собирательное существительное может употребляться с глаголом и в единственном, и во множественном числе, но глагол должен согласовываться в числе с местоимениями. «Its» представляет комитет как единое целое, поэтому и глагол стоит в единственном числе: «The committee has made its decision.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Anything but over&quot; means &quot;not at all over&quot;, but only two minutes were left.</source>
        <comment>new question 92.1: anything but</comment>
        <translation>«Anything but over» значит «совсем не закончился», но ведь оставалось всего две минуты.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Far from over&quot; means the end was still a long way off, but only two minutes were left.</source>
        <comment>new question 92.1: far from</comment>
        <translation>«Far from over» значит, что до конца было ещё далеко, а оставалось всего две минуты.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Nothing but&quot; means &quot;only&quot; and goes before what there really is (&quot;nothing but rain&quot;); with &quot;over&quot; it makes no sense.</source>
        <comment>new question 92.1: nothing but</comment>
        <translation>«Nothing but» значит «only» (только, ничего, кроме) и ставится перед тем единственным, что действительно есть («nothing but rain» — ничего, кроме дождя); с «over» это не имеет смысла.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;All but&quot; + adjective means &quot;almost&quot;: &quot;all but over&quot; = almost over, which fits &quot;only two minutes left&quot;.</source>
        <comment>new question 92.1</comment>
        <translation>«All but» + прилагательное значит «almost» (почти): «all but over» — почти закончился, и это согласуется с тем, что оставалось всего две минуты.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;All but&quot; means &quot;almost&quot;, and rain that almost came would not keep us in the hotel.</source>
        <comment>new question 92.2: all but</comment>
        <translation>«All but» значит «almost» (почти), а из-за дождя, который «почти пошёл», никто не сидит в отеле.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Far from&quot; goes before an adjective or a noun (&quot;far from perfect&quot;); &quot;did far from rain&quot; is not English.</source>
        <comment>new question 92.2: far from</comment>
        <translation>«Far from» ставится перед прилагательным или существительным («far from perfect»); «did far from rain» так не говорят.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Do nothing but&quot; + infinitive without &quot;to&quot; means &quot;do only this, all the time&quot;: &quot;it did nothing but rain&quot; = it rained all the time, so we stayed in.</source>
        <comment>new question 92.2</comment>
        <translation>«Do nothing but» + инфинитив без частицы to значит «только и делать, что...»: «it did nothing but rain» — дождь шёл не переставая, поэтому мы почти не выходили из отеля.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This swaps the times: missing the train is in the past, and being in bed is now.</source>
        <comment>new question 93.1: didn&apos;t miss, would have been</comment>
        <translation>Здесь времена перепутаны: поезд я пропустил в прошлом, а в кровати был бы сейчас.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Would have been&quot; puts the result in the past, but &quot;now&quot; shows it is in the present.</source>
        <comment>new question 93.1: hadn&apos;t missed, would have been</comment>
        <translation>«Would have been» относит результат к прошлому, а «now» показывает, что он в настоящем.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This mixed conditional joins an unreal past condition (&quot;hadn&apos;t missed&quot;) to a present result (&quot;would be&quot;), because &quot;now&quot; shows the result is in the present.</source>
        <comment>new question 93.1</comment>
        <translation>Это условное предложение смешанного типа: нереальное условие в прошлом («hadn&apos;t missed») и результат в настоящем («would be»), на который указывает слово «now».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This swaps the times: she is shy in general, now, and the party was last night.</source>
        <comment>new question 93.2: hadn&apos;t been, would go</comment>
        <translation>Здесь времена перепутаны: застенчива она вообще, и сейчас тоже, а вечеринка была вчера вечером.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Would go&quot; is about now or the future and clashes with &quot;last night&quot;; a past result needs &quot;would have gone&quot;.</source>
        <comment>new question 93.2: weren&apos;t, would go</comment>
        <translation>«Would go» относится к настоящему или будущему и противоречит «last night»; для результата в прошлом нужно «would have gone».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This mixed conditional joins an unreal present condition (she is a shy person in general) to a past result (&quot;last night&quot;): &quot;If she weren&apos;t so shy, she would have gone to the party last night.&quot;</source>
        <comment>new question 93.2</comment>
        <translation>Это условное предложение смешанного типа: нереальное условие относится к настоящему (она вообще застенчивый человек), а результат — к прошлому («last night»): «If she weren&apos;t so shy, she would have gone to the party last night.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Will&quot; is for a present habit, but &quot;when we were children&quot; puts this one in the past.</source>
        <comment>new question 94.1: will</comment>
        <translation>«Will» — для привычки в настоящем, а «when we were children» относит эту привычку к прошлому.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Was always&quot; needs the -ing form (&quot;was always taking&quot;), not &quot;take&quot;.</source>
        <comment>new question 94.1: was always</comment>
        <translation>После «was always» нужна форма на -ing («was always taking»), а не «take».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Would&quot; (often stressed) describes an annoying habit in the past, as &quot;will&quot; does in the present. &quot;Used to&quot; is also correct: it simply says the habit was in the past.</source>
        <comment>new question 94.1</comment>
        <translation>«Would» (часто под ударением) описывает раздражающую привычку в прошлом, как «will» — в настоящем. «Used to» тоже верно: оно просто сообщает о привычке в прошлом.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;To be destroyed&quot; refers to now or the future, which clashes with &quot;in 1721&quot;.</source>
        <comment>new question 95.1: to be destroyed</comment>
        <translation>«To be destroyed» относится к настоящему или будущему, а это противоречит «in 1721».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is believed&quot; is followed by a to-infinitive, not by a perfect participle.</source>
        <comment>new question 95.1: having been destroyed</comment>
        <translation>После «is believed» идёт инфинитив с частицей to, а не перфектное причастие.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A that-clause follows &quot;It is believed&quot;: &quot;It is believed that it was destroyed&quot;.</source>
        <comment>new question 95.1: that it was destroyed</comment>
        <translation>Придаточное с «that» ставится после «It is believed»: «It is believed that it was destroyed».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;is believed&quot; we use a to-infinitive. The fire came before the time of believing, and the castle did not destroy itself, so we need the perfect passive infinitive &quot;to have been destroyed&quot;.</source>
        <comment>new question 95.1</comment>
        <translation>После «is believed» идёт инфинитив с частицей to. Пожар случился раньше того момента, к которому относится «is believed» (считается сейчас), а замок сам себя не разрушал, поэтому нужен перфектный инфинитив в страдательном залоге — «to have been destroyed».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;To have worked&quot; is for an earlier action, which clashes with &quot;at the moment&quot;.</source>
        <comment>new question 95.2: to have worked</comment>
        <translation>«To have worked» — для действия, которое было раньше, а это противоречит «at the moment».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is reported&quot; is followed by a to-infinitive, not by the -ing form.</source>
        <comment>new question 95.2: working</comment>
        <translation>После «is reported» идёт инфинитив с частицей to, а не форма на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;To work&quot; is for a habit or a general fact; an action in progress now needs &quot;to be working&quot;.</source>
        <comment>new question 95.2: to work</comment>
        <translation>«To work» — для привычки или общего факта, а для действия, которое идёт сейчас, нужно «to be working».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;is reported&quot; we use a to-infinitive, and for an action in progress (&quot;at the moment&quot;) the continuous infinitive &quot;to be working&quot;.</source>
        <comment>new question 95.2</comment>
        <translation>После «is reported» идёт инфинитив с частицей to, а для действия, которое происходит сейчас («at the moment»), — длительный инфинитив «to be working».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A that-clause needs a full verb, and &quot;having&quot; alone leaves &quot;every passenger&quot; without one.</source>
        <comment>new question 96.1: having</comment>
        <translation>Придаточному с «that» нужно сказуемое, а с одним «having» у «every passenger» его нет.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A that-clause cannot take a to-infinitive as its verb: &quot;that every passenger to have&quot; is not English.</source>
        <comment>new question 96.1: to have</comment>
        <translation>Сказуемым придаточного с «that» не может быть инфинитив с частицей to: «that every passenger to have» так не говорят.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;It is essential that&quot;, formal English uses the subjunctive: the base form (&quot;have&quot;) for every subject, even &quot;every passenger&quot;. &quot;Should have&quot; is also correct, especially in British English.</source>
        <comment>new question 96.1</comment>
        <translation>После «It is essential that» в официальном стиле используется сослагательное наклонение (subjunctive): инфинитив без частицы to («have») при любом подлежащем, даже при «every passenger». «Should have» тоже верно, особенно в британском английском.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;recommended that he&quot; we need the base form, not a to-infinitive: &quot;that he not drive&quot;.</source>
        <comment>new question 96.2: not to</comment>
        <translation>После «recommended that he» нужен инфинитив без частицы to, а не с частицей to: «that he not drive».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;No&quot; goes before a noun (&quot;no cars&quot;); a verb is made negative with &quot;not&quot;.</source>
        <comment>new question 96.2: no</comment>
        <translation>«No» ставится перед существительным («no cars»), а глагол отрицается с помощью «not».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;recommend that&quot;, the subjunctive uses the base form for every subject, and its negative is simply &quot;not&quot; + base form: &quot;that he not drive&quot;. &quot;That he should not drive&quot; would also be correct.</source>
        <comment>new question 96.2</comment>
        <translation>После «recommend that» используется сослагательное наклонение (subjunctive): инфинитив без частицы to при любом подлежащем, а отрицание образуется просто с помощью «not»: «that he not drive». Вариант «that he should not drive» тоже был бы верен.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Still more&quot; adds to a positive idea; it does not follow a negative like &quot;can&apos;t&quot;.</source>
        <comment>new question 97.1: still more</comment>
        <translation>«Still more» добавляет что-то к утвердительной мысли и не ставится после отрицания вроде «can&apos;t».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;As well as&quot; simply adds another thing; after a negative it does not mean &quot;and certainly not&quot;.</source>
        <comment>new question 97.1: as well as</comment>
        <translation>«As well as» просто добавляет ещё что-то; после отрицания оно не значит «и уж тем более не».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Let alone&quot; and &quot;much less&quot; follow a negative idea (&quot;can&apos;t even sit up&quot;) and add something even less likely: if the baby can&apos;t sit up, it certainly can&apos;t walk.</source>
        <comment>new question 97.1</comment>
        <translation>«Let alone» и «much less» (не говоря уже о том, чтобы) идут после отрицательной мысли («can&apos;t even sit up») и добавляют что-то ещё менее вероятное: если малыш ещё не умеет сидеть, то ходить он точно не может.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Much more&quot; adds to a positive idea; after the negative &quot;can&apos;t&quot; the phrase would be &quot;much less&quot;.</source>
        <comment>new question 97.2: much more</comment>
        <translation>«Much more» добавляет что-то к утвердительной мысли; после отрицания «can&apos;t» нужно было бы «much less».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Even if&quot; needs a subject and a verb (&quot;even if we buy&quot;), and it does not mean &quot;and certainly not&quot;.</source>
        <comment>new question 97.2: even if</comment>
        <translation>После «even if» нужны подлежащее и сказуемое («even if we buy»), и оно не значит «и уж тем более не».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Let alone&quot; comes after a negative idea and adds something even less likely: if we can&apos;t pay for a repair, we certainly can&apos;t pay for a new car.</source>
        <comment>new question 97.2</comment>
        <translation>«Let alone» идёт после отрицательной мысли и добавляет что-то ещё менее вероятное: если у нас нет денег на ремонт, то на новую машину их точно нет.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Whereas&quot; shows a contrast between two facts (&quot;I like tea, whereas she likes coffee&quot;); it does not describe the agreement.</source>
        <comment>new question 98.1: whereas</comment>
        <translation>«Whereas» (тогда как) противопоставляет два факта («I like tea, whereas she likes coffee») и не описывает соглашение.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Which&quot; needs a gap in its clause, but &quot;each of them would reduce its army&quot; is complete.</source>
        <comment>new question 98.1: which</comment>
        <translation>«Which» замещает недостающий член своего придаточного, а в «each of them would reduce its army» ничего не пропущено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Whereby&quot; means &quot;by which&quot; or &quot;under which&quot; and introduces a complete clause on how an agreement or system works: each country would reduce its army under the agreement.</source>
        <comment>new question 98.1</comment>
        <translation>«Whereby» значит «by which» или «under which» (по которому, согласно которому) и вводит полное придаточное о том, как действует соглашение или система: по соглашению каждая страна должна сократить свою армию.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Whereby&quot; needs a complete clause after it, but &quot;copied&quot; has no object here.</source>
        <comment>new question 98.2: whereby</comment>
        <translation>После «whereby» должно идти полное придаточное, а у «copied» здесь нет дополнения.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Under which&quot; needs a complete clause, but here the scheme itself is what was copied.</source>
        <comment>new question 98.2: under which</comment>
        <translation>После «under which» должно идти полное придаточное, а здесь скопировали саму программу.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Here the clause has a gap: other colleges have copied the scheme itself, so the relative pronoun &quot;which&quot; is the object of &quot;copied&quot;.</source>
        <comment>new question 98.2</comment>
        <translation>Здесь в придаточном есть пропуск: другие колледжи скопировали саму программу, поэтому относительное местоимение «which» — дополнение при глаголе «copied».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Than&quot; follows comparatives; this pattern is &quot;not so much A as B&quot;.</source>
        <comment>new question 99.1: than</comment>
        <translation>«Than» ставится после сравнительной степени, а здесь конструкция «not so much A as B».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So&quot; cannot be the second part of this pattern: after &quot;not so much&quot; comes &quot;as&quot;.</source>
        <comment>new question 99.1: so</comment>
        <translation>«So» не может быть второй частью этой конструкции: после «not so much» идёт «as».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pattern is &quot;not so much A as B&quot;: B describes him better than A. He isn&apos;t really lazy; he is bored.</source>
        <comment>new question 99.1</comment>
        <translation>Конструкция «not so much A as B» (не столько A, сколько B): B описывает суть точнее, чем A. На самом деле он не ленивый, ему просто скучно в школе.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After &quot;not so much&quot; the second part needs &quot;as&quot;, not &quot;than&quot;.</source>
        <comment>new question 99.2: It wasn&apos;t so much a meeting than a party.</comment>
        <translation>После «not so much» вторая часть вводится словом «as», а не «than».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Less&quot; is a comparative, so its second part needs &quot;than&quot;, not &quot;as&quot;.</source>
        <comment>new question 99.2: It was less a meeting as a party.</comment>
        <translation>«Less» — сравнительная степень, поэтому вторая часть вводится словом «than», а не «as».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Not so much A as B&quot; and &quot;less A than B&quot; both mean that B describes the thing better: it was really a party, not a meeting.</source>
        <comment>new question 99.2</comment>
        <translation>«Not so much A as B» и «less A than B» (скорее B, чем A) означают, что B точнее описывает суть: на самом деле это была вечеринка, а не собрание.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Unless&quot; needs a subject and a verb (&quot;unless it snows&quot;), not just a noun.</source>
        <comment>new question 100.1: Unless</comment>
        <translation>После «Unless» нужны подлежащее и сказуемое («unless it snows»), а не одно существительное.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;But for&quot; + noun means &quot;if it had not been for&quot;, and both are followed by an unreal result: the snow stopped the match.</source>
        <comment>new question 100.1</comment>
        <translation>«But for» + существительное значит «if it had not been for» (если бы не), и после обоих вариантов идёт нереальный результат: матч не состоялся из-за снега.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Except&quot; means &quot;apart from&quot; and cannot start an imagined condition.</source>
        <comment>new question 100.2: Except</comment>
        <translation>«Except» значит «apart from» (кроме) и не может вводить воображаемое условие.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;If not&quot; cannot go before a noun like this: say &quot;If it weren&apos;t for her glasses&quot;.</source>
        <comment>new question 100.2: If not</comment>
        <translation>«If not» так перед существительным не ставится: нужно «If it weren&apos;t for her glasses».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;But for&quot; + noun can replace an unreal if-clause: &quot;But for her glasses&quot; = if she didn&apos;t have her glasses, she wouldn&apos;t be able to read.</source>
        <comment>new question 100.2</comment>
        <translation>«But for» + существительное может заменить нереальное условие с «if»: «But for her glasses» = если бы не очки, она не смогла бы читать.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Can&quot; is not used with &quot;well&quot; for how likely one particular situation is.</source>
        <comment>new question 101.1: can</comment>
        <translation>«Can» не употребляется с «well», чтобы сказать, насколько вероятна одна конкретная ситуация.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Must well&quot; is not used: &quot;must&quot; shows certainty, not that something is quite likely.</source>
        <comment>new question 101.1: must</comment>
        <translation>Сочетания «must well» нет: «must» выражает уверенность, а не то, что что-то вполне вероятно.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Might well&quot; (like &quot;may well&quot;) means that something is quite likely: &quot;It might well rain later&quot;.</source>
        <comment>new question 101.1</comment>
        <translation>«Might well» (как и «may well») означает, что что-то вполне вероятно: «It might well rain later».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Must&quot; does not go with &quot;as well&quot; in this meaning; the fixed phrase is &quot;may as well&quot; or &quot;might as well&quot;.</source>
        <comment>new question 101.2: must</comment>
        <translation>«Must» не сочетается с «as well» в этом значении; устойчивое выражение — «may as well» или «might as well».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Should as well&quot; is not a fixed phrase; to say there is no better choice, use &quot;may&quot; or &quot;might as well&quot;.</source>
        <comment>new question 101.2: should</comment>
        <translation>Выражения «should as well» нет; чтобы сказать, что лучшего выбора нет, используйте «may as well» или «might as well».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;May as well&quot; and &quot;might as well&quot; + infinitive without &quot;to&quot; mean that there is no better choice: with no bus, walking is the best thing to do.</source>
        <comment>new question 101.2</comment>
        <translation>«May as well» и «might as well» + инфинитив без частицы to означают, что лучшего выбора нет (по-русски «остаётся только...»): автобуса нет, так что остаётся идти пешком.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;Must have said&quot; means &quot;I&apos;m sure you said it&quot;, which clashes with &quot;You just walked out without a word&quot;.</source>
        <comment>new question 102.2: must</comment>
        <translation>«Must have said» значит «я уверен, что ты сказал», а это противоречит «You just walked out without a word!»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Can have&quot; + past participle is not used to criticise someone.</source>
        <comment>new question 102.2: can</comment>
        <translation>«Can have» + причастие прошедшего времени не используется, чтобы упрекнуть кого-то.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Might have&quot; + past participle criticises someone for something they did not do: &quot;You might at least have said thank you!&quot; means you should have said it.</source>
        <comment>new question 102.2</comment>
        <translation>«Might have» + причастие прошедшего времени выражает упрёк за то, чего человек не сделал: «You might at least have said thank you!» (= «Мог бы хоть спасибо сказать!») значит, что сказать было нужно.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;If&quot; needs &quot;had&quot; as well: &quot;If I had known&quot;; &quot;If I known&quot; has no full verb.</source>
        <comment>new question 103.1: If</comment>
        <translation>С «If» тоже нужно «had»: «If I had known»; в «If I known» нет сказуемого, ведь одно причастие «known» без «had» сказуемым быть не может.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Should I&quot; starts a condition with a base form (&quot;Should I know&quot;), not with &quot;known&quot;.</source>
        <comment>new question 103.1: Should</comment>
        <translation>Условие с «Should I» строится с инфинитивом без частицы to («Should I know»), а не с «known».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In formal English, &quot;Had I known&quot; means &quot;If I had known&quot;: we leave out &quot;if&quot; and put &quot;had&quot; before the subject in an unreal past condition.</source>
        <comment>new question 103.1</comment>
        <translation>В официальном стиле «Had I known» значит «If I had known»: «if» опускается, а «had» ставится перед подлежащим (инверсия) в нереальном условии о прошлом.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Should&quot; is followed by a base form (&quot;Should the government raise&quot;), not by &quot;to&quot;.</source>
        <comment>new question 103.2: Should</comment>
        <translation>После «Should» идёт инфинитив без частицы to («Should the government raise»), а не «to».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;If&quot; needs a verb after the subject: &quot;If the government raised taxes&quot; or &quot;If the government were to raise&quot;.</source>
        <comment>new question 103.2: If</comment>
        <translation>После «If» и подлежащего нужно сказуемое: «If the government raised taxes» или «If the government were to raise».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Had the government&quot; needs a past participle (&quot;Had the government raised&quot;) and a past result (&quot;would have lost&quot;).</source>
        <comment>new question 103.2: Had</comment>
        <translation>После «Had the government» нужно причастие прошедшего времени («Had the government raised») и результат в прошлом («would have lost»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Were&quot; + subject + to-infinitive is a formal way to talk about an imagined future event: &quot;Were the government to raise taxes&quot; = if the government raised taxes.</source>
        <comment>new question 103.2</comment>
        <translation>«Were» + подлежащее + инфинитив с частицей to — так в официальном стиле говорят о воображаемом событии в будущем: «Were the government to raise taxes» = «If the government raised taxes».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Without &quot;there&quot;, the clause has no subject and seems to describe &quot;we&quot;.</source>
        <comment>new question 104.1: Being</comment>
        <translation>Без «there» у оборота нет подлежащего, и кажется, что он описывает «we».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We say &quot;there is nothing to do&quot;, not &quot;it is nothing to do&quot;, so the clause needs &quot;there&quot;.</source>
        <comment>new question 104.1: It being</comment>
        <translation>Говорят «there is nothing to do», а не «it is nothing to do», поэтому в обороте нужно «there».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;There was&quot; makes a full sentence, and two sentences cannot be joined by a comma alone.</source>
        <comment>new question 104.1: There was</comment>
        <translation>С «There was» получается полное предложение, а два предложения нельзя соединить одной запятой.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An absolute clause has its own subject: &quot;There being nothing else to do&quot; means &quot;as there was nothing else to do&quot;.</source>
        <comment>new question 104.1</comment>
        <translation>Независимый (абсолютный) причастный оборот имеет собственное подлежащее: «There being nothing else to do» значит «as there was nothing else to do» (так как делать больше было нечего).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;Them&quot; makes a second main clause inside the sentence, with no linking word.</source>
        <comment>new question 105.1: them</comment>
        <translation>С «them» внутри предложения получается второе главное предложение без связующего слова.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Whom&quot; is for people, but novels are things.</source>
        <comment>new question 105.1: whom</comment>
        <translation>«Whom» употребляется для людей, а романы — это предметы.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;What&quot; cannot refer back to a noun like &quot;novels&quot;; use &quot;which&quot;.</source>
        <comment>new question 105.1: what</comment>
        <translation>«What» не может относиться к существительному, которое стоит перед ним, например к «novels»; нужно «which».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a non-defining relative clause we can use a quantifier + &quot;of which&quot; for things: &quot;none of which I had read&quot;.</source>
        <comment>new question 105.1</comment>
        <translation>В описательном (non-defining) определительном придаточном о предметах можно использовать слово со значением количества + «of which»: «none of which I had read».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Both of them&quot; makes a second main clause, joined by a comma alone.</source>
        <comment>new question 105.2: both of them</comment>
        <translation>С «both of them» получается второе главное предложение, присоединённое одной запятой.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a preposition such as &quot;of&quot;, use &quot;whom&quot;, not &quot;who&quot;.</source>
        <comment>new question 105.2: both of who</comment>
        <translation>После предлога, например «of», используйте «whom», а не «who».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Both&quot; needs &quot;of&quot; before &quot;whom&quot;: &quot;both of whom&quot;.</source>
        <comment>new question 105.2: both whom</comment>
        <translation>Между «both» и «whom» нужен предлог «of»: «both of whom».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a non-defining relative clause about people we use a quantifier + &quot;of whom&quot;: &quot;two older brothers, both of whom are doctors&quot;.</source>
        <comment>new question 105.2</comment>
        <translation>В описательном определительном придаточном о людях используется слово со значением количества + «of whom»: «two older brothers, both of whom are doctors».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Is about to&quot; means &quot;very soon&quot; and does not go with &quot;in May&quot;.</source>
        <comment>new question 106.1: is about to</comment>
        <translation>«Is about to» значит «very soon» (вот-вот) и не сочетается с «in May».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Is going&quot; needs &quot;to&quot; before the verb: &quot;is going to open&quot;.</source>
        <comment>new question 106.1: is going</comment>
        <translation>После «is going» перед глаголом нужно «to»: «is going to open».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Be to&quot; + infinitive (&quot;is to open&quot;) is used, especially in the news, for official plans and arrangements.</source>
        <comment>new question 106.1</comment>
        <translation>«Be to» + инфинитив («is to open») используется, особенно в новостях, для официальных планов и договорённостей.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Nobody has to leave&quot; means nobody is forced to leave, not that everyone must stay.</source>
        <comment>new question 106.2: has to</comment>
        <translation>«Nobody has to leave» значит «никто не обязан уходить», а не «всем оставаться на месте».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Be to&quot; + infinitive can give an order from someone in authority: &quot;Nobody is to leave&quot; = nobody may leave. &quot;Must&quot; gives the same order.</source>
        <comment>new question 106.2</comment>
        <translation>«Be to» + инфинитив может выражать приказ или распоряжение: «Nobody is to leave» = никто не должен уходить. «Must» передаёт тот же приказ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;All the wiser&quot; means &quot;even wiser, for this reason&quot;, which clashes with &quot;but&quot;.</source>
        <comment>new question 107.1: all</comment>
        <translation>«All the wiser» значило бы «благодаря этому стал понимать ещё лучше», а это противоречит «but».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The fixed pattern is &quot;none the&quot; + comparative; &quot;not the wiser&quot; is not used.</source>
        <comment>new question 107.1: not</comment>
        <translation>Устойчивая конструкция — «none the» + сравнительная степень; «not the wiser» так не говорят.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;No&quot; can go before a comparative (&quot;no wiser&quot;), but not before &quot;the&quot;: the phrase is &quot;none the wiser&quot;.</source>
        <comment>new question 107.1: no</comment>
        <translation>«No» может стоять перед сравнительной степенью («no wiser»), но не перед «the»: правильно «none the wiser».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;None the&quot; + comparative means &quot;not at all more, in spite of this&quot;: &quot;none the wiser&quot; = I still didn&apos;t understand, even after reading twice.</source>
        <comment>new question 107.1</comment>
        <translation>«None the» + сравнительная степень значит «нисколько не (умнее, лучше), несмотря на это»: «none the wiser» — я так ничего и не понял, хотя прочитал дважды.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pattern needs only a comparative (&quot;better&quot;), and &quot;the most better&quot; is not English.</source>
        <comment>new question 107.2: the most</comment>
        <translation>В этой конструкции нужна только сравнительная степень («better»), а «the most better» так не говорят.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Much&quot; alone does not make this fixed phrase; it is &quot;so much the better&quot;.</source>
        <comment>new question 107.2: much the</comment>
        <translation>С одним «much» это устойчивое выражение не строится: правильно «so much the better».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;All the better&quot; and &quot;so much the better&quot; mean &quot;that is even better, for this reason&quot;: coming earlier would be even better.</source>
        <comment>new question 107.2</comment>
        <translation>«All the better» и «so much the better» значат «тем лучше»: если ты сможешь прийти пораньше, будет ещё лучше.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Although&quot; needs normal word order: &quot;Although you offer me a lot&quot;.</source>
        <comment>new question 108.1: Although</comment>
        <translation>После «Although» нужен обычный порядок слов: «Although you offer me a lot».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Whatever&quot; goes before a noun or stands alone (&quot;whatever you offer&quot;), not before &quot;much&quot;.</source>
        <comment>new question 108.1: Whatever</comment>
        <translation>«Whatever» ставится перед существительным или употребляется самостоятельно («whatever you offer»), но не перед «much».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Even if&quot; needs normal word order: &quot;Even if you offer me a lot&quot;.</source>
        <comment>new question 108.1: Even if</comment>
        <translation>После «Even if» нужен обычный порядок слов: «Even if you offer me a lot».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;However&quot; + &quot;much&quot; (or an adjective or adverb) means &quot;it does not matter how&quot;: &quot;However much you offer me&quot; = no matter how much you offer me.</source>
        <comment>new question 108.1</comment>
        <translation>«However» + «much» (или прилагательное, наречие) значит «неважно, насколько» (сколько бы ни): «However much you offer me» = «No matter how much you offer me».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;No matter&quot; needs &quot;how&quot; before an adjective: &quot;No matter how tired she is&quot;.</source>
        <comment>new question 108.2: No matter</comment>
        <translation>Перед прилагательным после «No matter» нужно «how»: «No matter how tired she is».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Even&quot; alone is not a conjunction: it needs &quot;though&quot; or &quot;if&quot; and normal word order.</source>
        <comment>new question 108.2: Even</comment>
        <translation>«Even» само по себе не союз: нужно «though» или «if» и обычный порядок слов.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;However&quot; + adjective means &quot;it does not matter how&quot;: &quot;However tired she is&quot; = no matter how tired she is.</source>
        <comment>new question 108.2</comment>
        <translation>«However» + прилагательное значит «неважно, насколько» (как бы ни): «However tired she is» — как бы она ни устала.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Despite&quot; is a preposition: it takes a noun or -ing, not a clause with a subject.</source>
        <comment>new question 109.1: Despite</comment>
        <translation>«Despite» — предлог: после него идёт существительное или форма на -ing, а не придаточное с подлежащим.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;As much&quot; lacks its second &quot;as&quot;: &quot;As much as I&apos;d love to stay&quot; is English.</source>
        <comment>new question 109.1: As much</comment>
        <translation>В «As much» не хватает второго «as»: правильно «As much as I&apos;d love to stay».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Much as&quot; + clause means &quot;although&quot; and goes with verbs of liking or wanting: &quot;Much as I&apos;d love to stay&quot; = although I&apos;d really love to stay. &quot;Although&quot; is also correct.</source>
        <comment>new question 109.1</comment>
        <translation>«Much as» + придаточное значит «although» (хотя) и употребляется с глаголами, выражающими симпатию или желание: «Much as I&apos;d love to stay» = хотя мне очень хотелось бы остаться. «Although» тоже верно.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In spite of&quot; takes a noun or -ing (&quot;in spite of respecting&quot;), not a clause.</source>
        <comment>new question 109.2: In spite of</comment>
        <translation>После «In spite of» идёт существительное или форма на -ing («in spite of respecting»), а не придаточное.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Even&quot; alone is not a conjunction: it needs &quot;though&quot; or &quot;if&quot;.</source>
        <comment>new question 109.2: Even</comment>
        <translation>«Even» само по себе не союз: нужно «though» или «if».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Much as&quot; + clause means &quot;although&quot; with verbs of liking or feeling: &quot;Much as I respect his opinion&quot; = although I really respect it.</source>
        <comment>new question 109.2</comment>
        <translation>«Much as» + придаточное значит «although» (хотя) с глаголами чувства или отношения: «Much as I respect his opinion» = хотя я очень уважаю его мнение.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An unstressed &quot;is&quot; after &quot;it&quot; goes when &quot;it&quot; goes: &quot;Raining again.&quot;</source>
        <comment>new question 110.1: Is raining again.</comment>
        <translation>Безударное «is» после «it» опускается вместе с «it»: «Raining again.»</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An unstressed &quot;has&quot; goes together with its subject: &quot;(She&apos;s) gone home already.&quot;</source>
        <comment>new question 110.2: Has gone home already.</comment>
        <translation>Безударное «has» опускается вместе с подлежащим: «(She&apos;s) gone home already.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Are&quot; cannot stay when &quot;you&quot; goes: we say &quot;Coming tonight?&quot;</source>
        <comment>new question 110.2: Are coming tonight?</comment>
        <translation>«Are» не может остаться, если опущено «you»: говорят «Coming tonight?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In casual speech the subject and an unstressed auxiliary at the start can be dropped together: &quot;(I) hope&quot;, &quot;(Have you) been here long?&quot;, &quot;(I) told you so&quot;.</source>
        <comment>new question 110.2</comment>
        <translation>В непринуждённой речи подлежащее и безударный вспомогательный глагол в начале предложения могут опускаться вместе: «(I) hope», «(Have you) been here long?», «(I) told you so».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;In order that&quot; needs a subject and a verb: &quot;in order that he wouldn&apos;t wake the baby&quot;.</source>
        <comment>new question 111.1: in order that not</comment>
        <translation>После «in order that» нужны подлежащее и сказуемое: «in order that he wouldn&apos;t wake the baby».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So as not to&quot; + infinitive expresses a negative purpose, with &quot;not&quot; before &quot;to&quot;: he spoke quietly to avoid waking the baby.</source>
        <comment>new question 111.1</comment>
        <translation>«So as not to» + инфинитив выражает отрицательную цель (чтобы не), причём «not» стоит перед «to»: он говорил тихо, чтобы не разбудить ребёнка.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In case&quot; needs a subject and a verb: &quot;in case she forgot it&quot;.</source>
        <comment>new question 111.2: in case</comment>
        <translation>После «in case» нужны подлежащее и сказуемое: «in case she forgot it».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So that&quot; needs a subject and a verb: &quot;so that she wouldn&apos;t forget it&quot;.</source>
        <comment>new question 111.2: so that not</comment>
        <translation>После «so that» нужны подлежащее и сказуемое: «so that she wouldn&apos;t forget it».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Not&quot; goes between &quot;in order&quot; and &quot;to&quot;: &quot;in order not to&quot;.</source>
        <comment>new question 111.2: not in order to</comment>
        <translation>«Not» ставится между «in order» и «to»: «in order not to».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;In order not to&quot; + infinitive expresses a negative purpose, with &quot;not&quot; before &quot;to&quot;: she wrote the address down to avoid forgetting it.</source>
        <comment>new question 111.2</comment>
        <translation>«In order not to» + инфинитив выражает отрицательную цель, причём «not» стоит перед «to»: она записала адрес, чтобы не забыть его.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Is&quot; needs an -ing form (&quot;is caring&quot;) or an adjective, not the infinitive &quot;care&quot;.</source>
        <comment>new question 112.1: is</comment>
        <translation>После «is» нужна форма на -ing («is caring») или прилагательное, а не инфинитив «care».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;She&quot; needs &quot;does&quot;, not &quot;do&quot;: &quot;she does care&quot;.</source>
        <comment>new question 112.1: do</comment>
        <translation>С «she» нужно «does», а не «do»: «she does care».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Has&quot; needs a past participle (&quot;has cared&quot;), not the infinitive &quot;care&quot;.</source>
        <comment>new question 112.1: has</comment>
        <translation>После «has» нужно причастие прошедшего времени («has cared»), а не инфинитив «care».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We use &quot;do&quot; or &quot;does&quot; + infinitive without &quot;to&quot; to stress that something is really true, often to correct someone: &quot;she does care&quot; = she really cares.</source>
        <comment>new question 112.1</comment>
        <translation>«Do» или «does» + инфинитив без частицы to подчёркивает, что что-то действительно так, часто когда мы возражаем собеседнику: «she does care» = ты ей правда небезразличен.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Do&quot; is for the present, but &quot;when I left&quot; is in the past.</source>
        <comment>new question 112.2: do</comment>
        <translation>«Do» — для настоящего времени, а «when I left» относится к прошлому.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Was&quot; needs an -ing form (&quot;was locking&quot;), not the infinitive &quot;lock&quot;.</source>
        <comment>new question 112.2: was</comment>
        <translation>После «was» нужна форма на -ing («was locking»), а не инфинитив «lock».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Had&quot; needs a past participle (&quot;had locked&quot;), not the infinitive &quot;lock&quot;.</source>
        <comment>new question 112.2: had</comment>
        <translation>После «had» нужно причастие прошедшего времени («had locked»), а не инфинитив «lock».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Did&quot; + infinitive without &quot;to&quot; stresses that something really happened: &quot;I did lock the door&quot; = I really locked it, whatever you think.</source>
        <comment>new question 112.2</comment>
        <translation>«Did» + инфинитив без частицы to подчёркивает, что что-то действительно произошло: «I did lock the door» = я точно запер дверь, что бы вы ни думали.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The subject after the verb is &quot;the crowds&quot;, which is plural, so the verb is &quot;were&quot;.</source>
        <comment>new question 113.1: was</comment>
        <translation>Подлежащее после глагола — «the crowds», оно во множественном числе, поэтому нужно «were».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Did&quot; cannot replace &quot;be&quot;: &quot;the crowds&quot; needs the verb &quot;were&quot;.</source>
        <comment>new question 113.1: did</comment>
        <translation>«Did» не может заменить «be»: для «the crowds» нужен глагол «were».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sentence cannot lose its verb: &quot;Such the crowds&quot; has none.</source>
        <comment>new question 113.1: - (=nothing)</comment>
        <translation>Предложение не может остаться без глагола: в «Such the crowds» его нет.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Such&quot; + &quot;be&quot; + subject at the start stresses a strong degree, and &quot;be&quot; agrees with the subject after it: &quot;Such were the crowds that...&quot; = the crowds were so big that...</source>
        <comment>new question 113.1</comment>
        <translation>«Such» + «be» + подлежащее в начале предложения (инверсия) подчёркивает высокую степень, а «be» согласуется с подлежащим, которое идёт после него: «Such were the crowds that...» — толпа была так велика, что...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;So&quot; and &quot;such&quot; cannot go together; the pattern is &quot;so&quot; + adjective.</source>
        <comment>new question 113.2: such</comment>
        <translation>«So» и «such» вместе не употребляются: конструкция — «so» + прилагательное.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;So&quot; + adjective + &quot;be&quot; + subject at the start of a sentence is a formal way to stress a degree: &quot;So loud was the noise that...&quot; = the noise was so loud that...</source>
        <comment>new question 113.2</comment>
        <translation>«So» + прилагательное + «be» + подлежащее в начале предложения (инверсия) — книжный способ подчеркнуть степень: «So loud was the noise that...» — шум был такой сильный, что...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Without &quot;that&quot;, &quot;she was leaving the company&quot; reads as a main clause and &quot;came&quot; has no subject.</source>
        <comment>new question 114.1: - (=nothing)</comment>
        <translation>Без «that» слова «she was leaving the company» читаются как главное предложение, и у «came» нет подлежащего.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;It&quot; would need the that-clause later: &quot;It came as a surprise that she was leaving&quot;.</source>
        <comment>new question 114.1: It</comment>
        <translation>С «It» придаточное должно стоять в конце: «It came as a surprise that she was leaving».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A that-clause can be the subject of a sentence: &quot;That she was leaving the company came as a surprise&quot;. Here &quot;that&quot; cannot be left out.</source>
        <comment>new question 114.1</comment>
        <translation>Придаточное с «that» может быть подлежащим предложения (по-русски «То, что...»): «That she was leaving the company came as a surprise». Здесь «that» опустить нельзя.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Without &quot;that&quot; at the start, &quot;Nobody had read the report&quot; reads as a main clause and &quot;was&quot; has no subject.</source>
        <comment>new question 114.2: Nobody had read the report was clear.</comment>
        <translation>Без «that» в начале слова «Nobody had read the report» читаются как главное предложение, и у «was» нет подлежащего.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Here &quot;that&quot; is a pronoun, and &quot;nobody had read the report&quot; is left with no link: say &quot;It was clear that...&quot;.</source>
        <comment>new question 114.2: That was clear nobody had read the report.</comment>
        <translation>Здесь «that» — местоимение, и «nobody had read the report» остаётся без связи: нужно «It was clear that...»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A that-clause can be the subject (&quot;That nobody had read the report was clear&quot;), and then &quot;that&quot; must stay. After &quot;It was clear&quot;, &quot;that&quot; may be left out.</source>
        <comment>new question 114.2</comment>
        <translation>Придаточное с «that» может быть подлежащим («That nobody had read the report was clear»), и тогда «that» обязательно. После «It was clear» слово «that» можно опустить.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A past participle would give a passive meaning (&quot;have something done&quot;), which does not fit.</source>
        <comment>new question 115.1: laughed</comment>
        <translation>Причастие прошедшего времени дало бы страдательное значение («have something done»), а оно здесь не подходит.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Have&quot; + object + -ing form can mean &quot;cause someone to be doing something&quot;: &quot;He had the audience laughing&quot; = he got them laughing.</source>
        <comment>new question 115.1</comment>
        <translation>«Have» + дополнение + форма на -ing может значить «сделать так, что кто-то что-то делает»: «He had the audience laughing» = он рассмешил публику.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A past participle would give a passive meaning, as if someone else walked you home.</source>
        <comment>new question 115.2: walked</comment>
        <translation>Причастие прошедшего времени дало бы страдательное значение, как будто тебя домой провожает кто-то другой.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;For&quot; has no place in this pattern: it is &quot;have&quot; + object + -ing.</source>
        <comment>new question 115.2: for walking</comment>
        <translation>Предлог «for» в этой конструкции не нужен: «have» + дополнение + форма на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;I can&apos;t have you doing something&quot; means &quot;I can&apos;t allow you to do it&quot;: after &quot;have&quot; + object we use the -ing form, &quot;walking&quot;.</source>
        <comment>new question 115.2</comment>
        <translation>«I can&apos;t have you doing something» значит «I can&apos;t allow you to do it» (я не могу допустить, чтобы ты...): после «have» + дополнение используется форма на -ing — «walking».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The &quot;to&quot; in &quot;with a view to&quot; is a preposition, so it takes the -ing form: &quot;with a view to moving&quot;.</source>
        <comment>new question 116.1: with a view to move</comment>
        <translation>«To» в «with a view to» — предлог, поэтому после него идёт форма на -ing: «with a view to moving».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;With a view to&quot; is followed by the -ing form (&quot;moving&quot;), because its &quot;to&quot; is a preposition, not part of an infinitive.</source>
        <comment>new question 116.1</comment>
        <translation>После «with a view to» идёт форма на -ing («moving»), потому что «to» здесь — предлог, а не частица инфинитива.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;So as&quot; needs &quot;to&quot; and a verb: &quot;so as to buy&quot;.</source>
        <comment>new question 116.2: so as</comment>
        <translation>«So as» требует «to» и глагола: «so as to buy».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;With the aim of&quot; ends in the preposition &quot;of&quot;, so it is followed by the -ing form: &quot;with the aim of buying&quot;.</source>
        <comment>new question 116.2</comment>
        <translation>«With the aim of» заканчивается предлогом «of», поэтому после него идёт форма на -ing: «with the aim of buying».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Than&quot; goes with &quot;no sooner&quot;; &quot;hardly&quot; is followed by &quot;when&quot;.</source>
        <comment>new question 117.1: had I, than</comment>
        <translation>«Than» сочетается с «no sooner», а после «hardly» идёт «when».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;Hardly&quot; at the start, the word order is inverted: &quot;had I&quot;, not &quot;I had&quot;.</source>
        <comment>new question 117.1: I had, when</comment>
        <translation>Если «Hardly» стоит в начале, нужна инверсия: «had I», а не «I had».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Hardly&quot; at the start of a sentence needs inversion (&quot;had I sat down&quot;) and is followed by &quot;when&quot;: &quot;Hardly had I sat down when the phone rang.&quot;</source>
        <comment>new question 117.1</comment>
        <translation>«Hardly» в начале предложения требует инверсии («had I sat down»), а дальше идёт «when» (по-русски «Едва я..., как...»): «Hardly had I sat down when the phone rang.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After &quot;Not until ...&quot; at the start, normal word order is not possible: it must be &quot;did we see&quot;.</source>
        <comment>new question 117.2: we saw</comment>
        <translation>После «Not until ...» в начале предложения прямой порядок слов невозможен: нужно «did we see».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Not until&quot; at the start of a sentence needs inversion in the main clause, &quot;did&quot; + subject + infinitive: &quot;Not until the next morning did we see...&quot;</source>
        <comment>new question 117.2</comment>
        <translation>Если предложение начинается с «Not until», в главной части нужна инверсия — «did» + подлежащее + инфинитив без частицы to: «Not until the next morning did we see...»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In which&quot; needs a noun before it (&quot;a room in which&quot;), so it cannot follow &quot;better&quot;.</source>
        <comment>new question 118.1: in which</comment>
        <translation>Перед «in which» нужно существительное («a room in which»), поэтому оно не может стоять после «better».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So that&quot; gives a purpose or a result, but here we explain in what way the heater is better.</source>
        <comment>new question 118.1: so that</comment>
        <translation>«So that» выражает цель или следствие, а здесь объясняется, чем обогреватель лучше.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In that&quot; means &quot;because&quot; or &quot;in the sense that&quot; and explains in what way something is true: the heater is better because it uses less power.</source>
        <comment>new question 118.1</comment>
        <translation>«In that» значит «because» или «in the sense that» (тем, что; в том смысле, что) и объясняет, в каком отношении что-то верно: обогреватель лучше тем, что потребляет гораздо меньше энергии.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;In which&quot; needs a noun before it (&quot;a flat in which&quot;), so it cannot follow &quot;lucky&quot;.</source>
        <comment>new question 118.2: in which</comment>
        <translation>Перед «in which» нужно существительное («a flat in which»), поэтому оно не может стоять после «lucky».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;In that&quot; explains in what way something is true: I was lucky because my parents could help. &quot;Lucky that&quot; is also correct: it simply says what I was lucky about.</source>
        <comment>new question 118.2</comment>
        <translation>«In that» объясняет, в каком отношении что-то верно: мне повезло в том, что родители могли помочь. «Lucky that» тоже верно: оно просто сообщает, в чём мне повезло.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The present &quot;does&quot; is wrong here: this pattern takes a past form, even though it means now.</source>
        <comment>new question 119.1: does</comment>
        <translation>Настоящее время «does» здесь неверно: эта конструкция требует формы прошедшего времени, хотя речь о настоящем.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;It&apos;s about time&quot; + subject, we use a past form, not &quot;will&quot;.</source>
        <comment>new question 119.1: will do</comment>
        <translation>После «It&apos;s about time» + подлежащее используется форма прошедшего времени, а не «will».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Had done&quot; points to an earlier past; this pattern uses the past simple for now: &quot;did&quot;.</source>
        <comment>new question 119.1: had done</comment>
        <translation>«Had done» указывает на более раннее прошлое, а в этой конструкции для настоящего используется Past Simple: «did».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;It&apos;s (about) time&quot; + subject we use a past tense with present meaning: &quot;It&apos;s about time the council did something&quot; = it should do something now.</source>
        <comment>new question 119.1</comment>
        <translation>После «It&apos;s (about) time» + подлежащее используется прошедшее время со значением настоящего: «It&apos;s about time the council did something» = совету давно пора что-то сделать.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;It&apos;s time&quot; + subject, we use a past form (&quot;we went&quot;), not the present.</source>
        <comment>new question 119.2: It&apos;s time we go home.</comment>
        <translation>После «It&apos;s time» + подлежащее используется форма прошедшего времени («we went»), а не настоящего.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Had gone&quot; points to an earlier past; the pattern uses the past simple: &quot;we went&quot;.</source>
        <comment>new question 119.2: It&apos;s high time we had gone home.</comment>
        <translation>«Had gone» указывает на более раннее прошлое, а в этой конструкции нужен Past Simple: «we went».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After &quot;It&apos;s time&quot; we use either a to-infinitive (&quot;It&apos;s time (for us) to go home&quot;) or a subject + past tense with present meaning (&quot;It&apos;s time we went home&quot;).</source>
        <comment>new question 119.2</comment>
        <translation>После «It&apos;s time» используется либо инфинитив с частицей to («It&apos;s time (for us) to go home»), либо подлежащее + прошедшее время со значением настоящего («It&apos;s time we went home»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The idea is about time, but &quot;It was only when ...&quot; is completed by &quot;that&quot;.</source>
        <comment>new question 120.1: when</comment>
        <translation>По смыслу речь о времени, но конструкция «It was only when ...» завершается словом «that».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Then&quot; cannot join the two parts of &quot;It was only when X ... Y&quot;.</source>
        <comment>new question 120.1: then</comment>
        <translation>«Then» не может соединить две части конструкции «It was only when X ... Y».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Which&quot; needs a noun to refer to; in a cleft sentence about time, the link is &quot;that&quot;.</source>
        <comment>new question 120.1: which</comment>
        <translation>«Which» должно относиться к существительному, а в эмфатической конструкции о времени связующее слово — «that».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;It was only when X that Y&quot; is a cleft sentence that stresses when something happened: I realised only at the moment I saw her face.</source>
        <comment>new question 120.1</comment>
        <translation>«It was only when X that Y» — эмфатическая (cleft) конструкция, которая подчёркивает, когда что-то произошло: я понял это, только когда увидел её лицо.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;What&quot; cannot follow a noun like &quot;Tom&quot;; a cleft sentence uses &quot;who&quot; or &quot;that&quot;.</source>
        <comment>new question 120.2: what</comment>
        <translation>«What» не ставится после существительного вроде «Tom»; в эмфатической конструкции используется «who» или «that».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Which&quot; is for things, but Tom is a person.</source>
        <comment>new question 120.2: which</comment>
        <translation>«Which» употребляется для предметов, а Том — человек.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A cleft sentence &quot;It was X who/that...&quot; stresses one person: Tom, not his brother. For a person we use &quot;who&quot; or &quot;that&quot;.</source>
        <comment>new question 120.2</comment>
        <translation>Эмфатическая (cleft) конструкция «It was X who/that...» выделяет одного человека: именно Том, а не его брат. Для человека используется «who» или «that».</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <location filename="../forms/PracticeWindow.cpp" line="+40"/>
        <source>Practise your mistakes</source>
        <translation>Работа над ошибками</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Check</source>
        <extracomment>Marks the answer given to a practised question.</extracomment>
        <translation>Проверить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <extracomment>Goes on to the next practised question.</extracomment>
        <translation>Далее</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Done</source>
        <extracomment>Ends the practice and goes back to the review.</extracomment>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>A new question on %1</source>
        <extracomment>Above a new question that follows a missed one answered right: its grammar point.</extracomment>
        <translation>Новый вопрос по теме «%1»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question %1 of %2 to practise: a new one on %3</source>
        <extracomment>Above a new question planned for a round: its place, then its grammar point.</extracomment>
        <translation>Работа над ошибками: вопрос %1 из %2, новый, по теме «%3»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Question %1 of %2 to practise</source>
        <translation>Работа над ошибками: вопрос %1 из %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Key %1 ticks or unticks it</source>
        <translation>Клавиша %1 ставит или снимает отметку</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1. %2</source>
        <extracomment>Heard on the first option: the place of the question, then its stem.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>%1 of %2 now right</source>
        <extracomment>After a round of practice: how many of its questions are now answered right.</extracomment>
        <translation>Теперь верно: %1 из %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Try another round</source>
        <extracomment>Starts another round: the questions still wrong, and new ones on the points to work on.</extracomment>
        <translation>Ещё один круг вопросов</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>Practised: %1.</source>
        <extracomment>After a round: the grammar points now practised, by name.</extracomment>
        <translation>
            <numerusform>Тема отработана: %1.</numerusform>
            <numerusform>Темы отработаны: %1.</numerusform>
            <numerusform>Темы отработаны: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Needs more work: %1.</source>
        <extracomment>After a round: the grammar points that need more work, by name.</extracomment>
        <translation>
            <numerusform>Нужно ещё поработать над темой: %1.</numerusform>
            <numerusform>Нужно ещё поработать над темами: %1.</numerusform>
            <numerusform>Нужно ещё поработать над темами: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>No new questions are left on: %1.</source>
        <extracomment>After a round: the grammar points whose new questions have all been asked.</extracomment>
        <translation>
            <numerusform>Новых вопросов по этой теме больше нет: %1.</numerusform>
            <numerusform>Новых вопросов по этим темам больше нет: %1.</numerusform>
            <numerusform>Новых вопросов по этим темам больше нет: %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Question %1 of %2</source>
        <comment>in the list of questions still wrong</comment>
        <extracomment>One of the questions listed after &quot;Still wrong:&quot;, as the test showed its place.</extracomment>
        <translation>вопрос %1 из %2</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Still wrong: %1.</source>
        <extracomment>After a round of practice: the questions still answered wrong, as &quot;Question 5 of 30&quot;.</extracomment>
        <translation>
            <numerusform>Пока неверно: %1.</numerusform>
            <numerusform>Пока неверно: %1.</numerusform>
            <numerusform>Пока неверно: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <location filename="../printing/linux/CupsPrintJob.cpp" line="+121"/>
        <source>The print job could not be prepared: %1</source>
        <translation>Не удалось подготовить задание печати: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../printing/windows/WindowsPrintJob.cpp" line="+80"/>
        <source>The printer &quot;%1&quot; could not start the print job.</source>
        <translation>Принтер %1 не смог начать задание печати.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../printing/windows/WindowsPrintJob.cpp" line="+11"/>
        <source>The printer &quot;%1&quot; could not start a new page.</source>
        <translation>Принтер %1 не смог начать новую страницу.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../printing/windows/WindowsPrintJob.cpp" line="+9"/>
        <source>The printer &quot;%1&quot; could not finish the print job.</source>
        <translation>Принтер %1 не смог завершить задание печати.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The pages could not be written whole to the folder %1 (%2), so nothing was sent to the printer.</source>
        <translation>Не удалось полностью записать страницы в папку %1 (%2), поэтому на принтер ничего не отправлено.</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <location filename="../printing/linux/CupsLibrary.cpp" line="+16"/>
        <location filename="../printing/linux/PrintService.cpp" line="+77"/>
        <location filename="../printing/windows/WindowsPrintJob.cpp" line="-67"/>
        <source>The print service cannot be reached (%1), so nothing can be printed.</source>
        <translation>Служба печати недоступна (%1), поэтому печать невозможна.</translation>
    </message>
    <message>
        <location filename="../printing/linux/PrintService.cpp" line="-15"/>
        <source>its answer could not be understood</source>
        <translation>её ответ не удалось разобрать</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+10"/>
        <source>The print service cannot be reached (%1: %2), so nothing can be printed.</source>
        <translation>Служба печати недоступна (%1: %2), поэтому печать невозможна.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it did not answer in time</source>
        <translation>она не ответила вовремя</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The printer had begun to print it.</source>
        <translation>Принтер уже начал его печатать.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The job was stopped.</source>
        <translation>Задание остановлено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The job had not fully arrived.</source>
        <translation>Задание пришло не полностью.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The print service did not get all of the job.</source>
        <translation>Служба печати получила задание не целиком.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its owner cancelled it.</source>
        <translation>Его отменил владелец.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The printer&apos;s operator cancelled it.</source>
        <translation>Его отменил оператор принтера.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was cancelled at the printer.</source>
        <translation>Его отменили на самом принтере.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>The print service gave up on it.</source>
        <translation>Служба печати отказалась от него.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The printer reported errors while printing it.</source>
        <translation>Принтер сообщил об ошибках при печати.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>The printer could not read the pages.</source>
        <translation>Принтер не смог прочитать страницы.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is held until a time set for it.</source>
        <translation>Оно отложено до назначенного времени.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer has stopped.</source>
        <translation>Принтер остановлен.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer is paused.</source>
        <translation>Принтер приостановлен.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer is offline.</source>
        <translation>Принтер не в сети.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer is out of paper.</source>
        <translation>В принтере закончилась бумага.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer needs paper.</source>
        <translation>Принтеру нужна бумага.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The paper is jammed.</source>
        <translation>Замялась бумага.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer is out of toner.</source>
        <translation>В принтере закончился тонер.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer is out of ink.</source>
        <translation>В принтере закончились чернила.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A door of the printer is open.</source>
        <translation>Открыта дверца принтера.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer&apos;s cover is open.</source>
        <translation>Открыта крышка принтера.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The print service is still connecting to the printer.</source>
        <translation>Служба печати ещё подключается к принтеру.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>asking why the printer takes no jobs</source>
        <translation>при запросе, почему принтер не принимает задания</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+131"/>
        <source>the print service gives no reason.</source>
        <translation>служба печати не называет причину.</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>asking for the printer&apos;s paper</source>
        <translation>при запросе сведений о бумаге принтера</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>asking for the printers</source>
        <translation>при запросе списка принтеров</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../printing/windows/WindowsPrintJob.cpp" line="+27"/>
        <source>No printer is installed.</source>
        <translation>Не установлено ни одного принтера.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../printing/windows/WindowsPrintJob.cpp" line="+3"/>
        <source>No printer is set as the default printer.</source>
        <translation>Принтер по умолчанию не выбран.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The printer &quot;%1&quot; is stopped or reports an error, so it cannot take the job: %2</source>
        <translation>Принтер %1 остановлен или сообщает об ошибке и не может принять задание: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer &quot;%1&quot; is not accepting jobs: %2</source>
        <translation>Принтер %1 не принимает задания: %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>handing over the job</source>
        <translation>при передаче задания</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../printing/windows/WindowsPrintJob.cpp" line="+19"/>
        <source>The printer &quot;%1&quot; refused the print job: %2</source>
        <translation>Принтер %1 отклонил задание печати: %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The print job on &quot;%1&quot; was stopped: %2</source>
        <translation>Задание печати на принтере %1 остановлено: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The print job on &quot;%1&quot; was aborted: %2</source>
        <translation>Задание печати на принтере %1 прервано: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The print job on &quot;%1&quot; was cancelled: %2</source>
        <translation>Задание печати на принтере %1 отменено: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printer &quot;%1&quot; stopped with the job still waiting: %2</source>
        <translation>Принтер %1 остановился, а задание всё ещё ждёт печати: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The print service did not respond within %1 seconds, so nothing was printed.</source>
        <translation>Служба печати не ответила за %1 с, поэтому ничего не напечатано.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The print service did not respond within %1 seconds while taking the job for &quot;%2&quot;; whether it will be printed is not known.</source>
        <translation>Служба печати не ответила за %1 с, принимая задание для принтера %2; будет ли оно напечатано, неизвестно.</translation>
    </message>
    <message>
        <location filename="../printing/windows/WindowsPrintJob.cpp" line="-44"/>
        <source>The printer &quot;%1&quot; is stopped or reports an error, so it cannot take the job.</source>
        <translation>Принтер %1 остановлен или сообщает об ошибке и не может принять задание.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../desktop/Language.cpp" line="+22"/>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Folder</source>
        <comment>Match Windows Explorer</comment>
        <translation>Папка с файлами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alias</source>
        <comment>macOS Finder</comment>
        <translation>Псевдоним</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Ярлык</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <location filename="../report/ReportOutput.cpp" line="+40"/>
        <source>The list of mistakes could not be saved as %1: %2</source>
        <translation>Не удалось сохранить список ошибок в файл %1: %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>This system cannot write text in code page 1251.</source>
        <translation>Эта система не поддерживает запись текста в кодовой странице 1251.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The list of mistakes could not be saved as %1: it is not an ordinary file (it is a named pipe, a device or a folder), so it was left as it is.</source>
        <translation>Не удалось сохранить список ошибок в файл %1: это не обычный файл (а именованный канал, устройство или папка), поэтому он оставлен как есть.</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <location filename="../report/Review.cpp" line="+29"/>
        <source>one</source>
        <comment>how many answers</comment>
        <translation>один</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>two</source>
        <comment>how many answers</comment>
        <translation>два</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>three</source>
        <comment>how many answers</comment>
        <translation>три</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>four</source>
        <comment>how many answers</comment>
        <translation>четыре</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>five</source>
        <comment>how many answers</comment>
        <translation>пять</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>six</source>
        <comment>how many answers</comment>
        <translation>шесть</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>one</source>
        <comment>of how many answers</comment>
        <translation>одного</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>two</source>
        <comment>of how many answers</comment>
        <translation>двух</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>three</source>
        <comment>of how many answers</comment>
        <translation>трёх</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>four</source>
        <comment>of how many answers</comment>
        <translation>четырёх</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>five</source>
        <comment>of how many answers</comment>
        <translation>пяти</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>six</source>
        <comment>of how many answers</comment>
        <translation>шести</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>right, and you ticked it</source>
        <extracomment>The marks of an option in the review and the practice, beside a sign (a tick or a cross).</extracomment>
        <translation>верный, и вы его отметили</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right, but you missed it</source>
        <translation>верный, но вы его пропустили</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong, but you ticked it</source>
        <translation>неверный, но вы его отметили</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong, not ticked</source>
        <translation>неверный, не отмечен</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>You got it right.</source>
        <translation>Вы ответили верно.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You left it unanswered.</source>
        <translation>Вы оставили вопрос без ответа.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You missed the right answer.</source>
        <translation>Вы пропустили верный ответ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You missed both right answers.</source>
        <translation>Вы пропустили оба верных ответа.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>You missed all %1 right answers.</source>
        <translation>
            <numerusform>Вы пропустили все %1 верный ответ.</numerusform>
            <numerusform>Вы пропустили все %1 верных ответа.</numerusform>
            <numerusform>Вы пропустили все %1 верных ответов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>You missed %1 of the %2 right answers.</source>
        <extracomment>%1 and %2 are numbers in words: &quot;You missed one of the three right answers.&quot;</extracomment>
        <translation>
            <numerusform>Вы пропустили %1 из %2 верных ответов.</numerusform>
            <numerusform>Вы пропустили %1 из %2 верных ответов.</numerusform>
            <numerusform>Вы пропустили %1 из %2 верных ответов.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You ticked a wrong answer.</source>
        <translation>Вы отметили неверный ответ.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>You ticked %1 wrong answers.</source>
        <translation>
            <numerusform>Вы отметили %1 неверный ответ.</numerusform>
            <numerusform>Вы отметили %1 неверных ответа.</numerusform>
            <numerusform>Вы отметили %1 неверных ответов.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You ticked a wrong answer instead of the right one.</source>
        <translation>Вы отметили неверный ответ вместо верного.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>You ticked %1 wrong answers instead of the right one.</source>
        <translation>
            <numerusform>Вы отметили %1 неверный ответ вместо верного.</numerusform>
            <numerusform>Вы отметили %1 неверных ответа вместо верного.</numerusform>
            <numerusform>Вы отметили %1 неверных ответов вместо верного.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You ticked a wrong answer and missed both right answers.</source>
        <translation>Вы отметили неверный ответ и пропустили оба верных.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>You ticked %1 wrong answers and missed both right answers.</source>
        <translation>
            <numerusform>Вы отметили %1 неверный ответ и пропустили оба верных.</numerusform>
            <numerusform>Вы отметили %1 неверных ответа и пропустили оба верных.</numerusform>
            <numerusform>Вы отметили %1 неверных ответов и пропустили оба верных.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>You ticked a wrong answer and missed all %1 right answers.</source>
        <translation>
            <numerusform>Вы отметили неверный ответ и пропустили все %1 верный ответ.</numerusform>
            <numerusform>Вы отметили неверный ответ и пропустили все %1 верных ответа.</numerusform>
            <numerusform>Вы отметили неверный ответ и пропустили все %1 верных ответов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>You ticked %1 wrong answers and missed all %2 right answers.</source>
        <extracomment>%1 wrong answers ticked, all %2 right answers missed; the plural form follows %1.</extracomment>
        <translation>
            <numerusform>Вы отметили %1 неверный ответ и пропустили все %2 верных.</numerusform>
            <numerusform>Вы отметили %1 неверных ответа и пропустили все %2 верных.</numerusform>
            <numerusform>Вы отметили %1 неверных ответов и пропустили все %2 верных.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>You ticked a wrong answer and missed %1 of the %2 right answers.</source>
        <translation>
            <numerusform>Вы отметили неверный ответ и пропустили %1 из %2 верных.</numerusform>
            <numerusform>Вы отметили неверный ответ и пропустили %1 из %2 верных.</numerusform>
            <numerusform>Вы отметили неверный ответ и пропустили %1 из %2 верных.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>You ticked %1 wrong answers and missed %2 of the %3 right answers.</source>
        <extracomment>The plural form follows %1, the wrong answers ticked.</extracomment>
        <translation>
            <numerusform>Вы отметили %1 неверный ответ и пропустили %2 из %3 верных.</numerusform>
            <numerusform>Вы отметили %1 неверных ответа и пропустили %2 из %3 верных.</numerusform>
            <numerusform>Вы отметили %1 неверных ответов и пропустили %2 из %3 верных.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question %1 of %2</source>
        <translation>Вопрос %1 из %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2 of %3 right; nothing to review</source>
        <extracomment>The review&apos;s heading: the level, its right answers of its questions.</extracomment>
        <translation>Уровень «%1»: верно %2 из %3, ошибок нет</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1: %2 of %3 right; %n to review</source>
        <extracomment>The review&apos;s heading: the level, its right answers of its questions, %n mistakes.</extracomment>
        <translation>
            <numerusform>Уровень «%1»: верно %2 из %3, %n ошибка для разбора</numerusform>
            <numerusform>Уровень «%1»: верно %2 из %3, %n ошибки для разбора</numerusform>
            <numerusform>Уровень «%1»: верно %2 из %3, %n ошибок для разбора</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReviewCard</name>
    <message>
        <location filename="../forms/MarkedAnswers.cpp" line="+65"/>
        <source>ticked</source>
        <extracomment>Whether the learner ticked an option, said for the box drawn beside it.</extracomment>
        <translation>отмечен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not ticked</source>
        <translation>не отмечен</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Option %1, %2, %3.</source>
        <extracomment>One option of a reviewed question as a screen reader says it: its number, its text and its mark (&quot;right, but you missed it&quot;).</extracomment>
        <translation>Вариант %1, %2, %3.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Why: %1</source>
        <extracomment>Before the reason of a question, on the review&apos;s cards and in the practice.</extracomment>
        <translation>Почему? %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Why? %1</source>
        <extracomment>Before the reason of a question, as a screen reader says it.</extracomment>
        <translation>Почему? %1</translation>
    </message>
    <message>
        <location filename="../forms/ReviewCard.cpp" line="+32"/>
        <source>%1 (No. %2 in the list of mistakes)</source>
        <extracomment>A review card&apos;s first line: &quot;Question 3 of 30 (No. 93 in the list of mistakes)&quot;.</extracomment>
        <translation>%1 (№&#xa0;%2 в списке ошибок)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Grammar point: %1</source>
        <extracomment>A review card&apos;s last line: the grammar point the question tests.</extracomment>
        <translation>Тема: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, number %2 in the list of mistakes. %3</source>
        <extracomment>A review card&apos;s name as a screen reader says it: its place in the test, its number in the list of mistakes, and the stem.</extracomment>
        <translation>%1, номер %2 в списке ошибок. %3</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <location filename="../forms/ReviewWindow.cpp" line="+33"/>
        <source>&amp;Show the questions I got right too</source>
        <extracomment>The box under the review&apos;s cards; &amp; marks the letter of its Alt key.</extracomment>
        <translation>&amp;Показывать и вопросы без ошибок</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Try these again</source>
        <extracomment>The button that practises the questions answered wrong; &amp; marks its Alt key&apos;s letter.</extracomment>
        <translation>&amp;Ответить на них ещё раз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You answered every question of this level right, so there is no mistake to review.</source>
        <translation>Вы верно ответили на все вопросы этого уровня: разбирать нечего.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <location filename="../report/Spoken.cpp" line="+38"/>
        <location line="+26"/>
        <source>that is</source>
        <extracomment>How &quot;=&quot; is read out, as in &quot;(= they)&quot;.</extracomment>
        <translation>то есть</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>plus</source>
        <extracomment>How &quot;+&quot; is read out between two words.</extracomment>
        <translation>плюс</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and</source>
        <extracomment>How &quot;&amp;&quot; is read out between two words.</extracomment>
        <translation>и</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>percent</source>
        <extracomment>How &quot;%&quot; is read out after a number.</extracomment>
        <translation>процентов</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>or</source>
        <extracomment>How &quot;/&quot; is read out between two words, as in &quot;must / have to&quot;.</extracomment>
        <translation>или</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>for example</source>
        <translation>например</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>blank</source>
        <extracomment>What a teacher says for the gap of a question read out: &quot;I like blank small animals.&quot;</extracomment>
        <translation>пропуск</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>nothing, leave the gap empty</source>
        <translation>ничего, оставить пропуск пустым</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <location filename="../report/SystemReason.cpp" line="+23"/>
        <source>there is no space left on the disk</source>
        <translation>на диске не осталось места</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>your share of the disk is full</source>
        <translation>ваша квота на диске исчерпана</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file would be larger than the disk allows</source>
        <translation>файл получился бы больше, чем допускает диск</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the disk can only be read, not written</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>you have no permission to write there</source>
        <translation>у вас нет прав на запись в это место</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>this is not allowed there</source>
        <translation>здесь это не разрешено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name is too long</source>
        <translation>слишком длинное имя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>there is no such file or folder</source>
        <translation>нет такого файла или папки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a part of the path is not a folder</source>
        <translation>часть пути не является папкой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>that is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the disk could not be read or written</source>
        <translation>не удалось прочитать диск или записать на него</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is in use</source>
        <translation>файл занят другой программой</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../forms/Unit1.cpp" line="+11"/>
        <source>Question %1 of %2</source>
        <translation>Вопрос %1 из %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../forms/TestNarration.cpp" line="+91"/>
        <source>End of the %1. You answered %n of %2 questions. Result shows your score.</source>
        <extracomment>Said when the learner steps past a level&apos;s last question; &quot;Result&quot; is the button that reads &quot;Rezult&quot;.</extracomment>
        <translation>
            <numerusform>Конец уровня «%1». Вы ответили на %n из %2 вопросов. Кнопка «Результат» покажет итоги.</numerusform>
            <numerusform>Конец уровня «%1». Вы ответили на %n из %2 вопросов. Кнопка «Результат» покажет итоги.</numerusform>
            <numerusform>Конец уровня «%1». Вы ответили на %n из %2 вопросов. Кнопка «Результат» покажет итоги.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Question %1 of %2, %3</source>
        <translation>Вопрос %1 из %2, уровень «%3»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Question %1 of %2, %3. %4</source>
        <extracomment>Heard on the first option of each question: its place, the level and the stem.</extracomment>
        <translation>Вопрос %1 из %2, уровень «%3». %4</translation>
    </message>
    <message>
        <location filename="../forms/Unit1.cpp" line="+38"/>
        <source>Lexorin, English Grammar Test: Basic, Pre-Intermediate, Intermediate, Advanced. Choose a level, then press Start.</source>
        <extracomment>The intro picture, which shows the program&apos;s name, what it is and the four levels, in the language of the interface.</extracomment>
        <translation>Lexorin, тест по грамматике английского языка: уровни «Начальный», «Ниже среднего», «Средний» и «Продвинутый». Выберите уровень и нажмите «Начать».</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>tel./fax: %1</source>
        <extracomment>The maker&apos;s telephone and fax number at the foot of the window, in a small space.</extracomment>
        <translation>тел./факс: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Basic Level</source>
        <extracomment>A level&apos;s name: its tab, and quoted in every text about the level. The four tabs share one row of 549 pixels.</extracomment>
        <translation>Начальный</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pre-Intermediate Level</source>
        <extracomment>A level&apos;s name: its tab, and quoted in every text about the level.</extracomment>
        <translation>Ниже среднего</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate Level</source>
        <extracomment>A level&apos;s name: its tab, and quoted in every text about the level.</extracomment>
        <translation>Средний</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advanced Level</source>
        <extracomment>A level&apos;s name: its tab, and quoted in every text about the level.</extracomment>
        <translation>Продвинутый</translation>
    </message>
    <message>
        <location filename="../forms/TestNarration.cpp" line="-19"/>
        <location line="+37"/>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clears the ticks of this level and begins it again.</source>
        <translation>Снимает отметки этого уровня и начинает его заново.</translation>
    </message>
    <message>
        <location filename="../forms/Unit1.cpp" line="+75"/>
        <source>Key %1 ticks or unticks this option</source>
        <translation>Клавиша %1 ставит или снимает отметку у этого варианта</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Rezult</source>
        <extracomment>The main button past a level&apos;s last question, which scores the level: the layout&apos;s own spelling of &quot;Result&quot; in English. A button of 75 pixels.</extracomment>
        <translation>Результат</translation>
    </message>
    <message>
        <location filename="../forms/TestNarration.cpp" line="+39"/>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1. Start begins it.</source>
        <translation>Уровень «%1». Кнопка «Начать» начнёт его.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../forms/Unit2.cpp" line="+34"/>
        <source>Printing the list of mistakes of %1: %2</source>
        <translation>Печать списка ошибок уровня «%1»: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1</source>
        <extracomment>The chart&apos;s title: a level&apos;s name, as its tab reads.</extracomment>
        <translation>Уровень «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All</source>
        <extracomment>The bar of all the level&apos;s questions, its name under it (about 60 pixels).</extracomment>
        <translation>Всего</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct</source>
        <extracomment>The bar of the questions answered right, its name under it (about 60 pixels).</extracomment>
        <translation>Верно</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2 of %3 correct</source>
        <translation>Уровень «%1»: верно %2 из %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bar chart of %1. All %2, Correct %3.</source>
        <translation>Столбчатая диаграмма уровня «%1». Всего %2, верно %3.</translation>
    </message>
    <message numerus="yes">
        <location line="+44"/>
        <source>Sent %n pages to %1.</source>
        <extracomment>The status line after Print: the pages sent and the printer&apos;s name.</extracomment>
        <translation>
            <numerusform>Отправлена %n страница на %1.</numerusform>
            <numerusform>Отправлены %n страницы на %1.</numerusform>
            <numerusform>Отправлено %n страниц на %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Saved %n lines as %1.</source>
        <extracomment>The status line after Save: the lines the file holds and its name.</extracomment>
        <translation>
            <numerusform>Сохранена %n строка в файл %1.</numerusform>
            <numerusform>Сохранены %n строки в файл %1.</numerusform>
            <numerusform>Сохранено %n строк в файл %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Saved %n lines as %1, in the folder %2.</source>
        <extracomment>Said to a screen reader after Save: the lines the file holds, its name and the name of the folder it is in.</extracomment>
        <translation>
            <numerusform>Сохранена %n строка в файл %1 в папке «%2».</numerusform>
            <numerusform>Сохранены %n строки в файл %1 в папке «%2».</numerusform>
            <numerusform>Сохранено %n строк в файл %1 в папке «%2».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WeakPoints</name>
    <message>
        <location filename="../report/WeakPoints.cpp" line="+51"/>
        <source>%1: %2 of %3 wrong</source>
        <extracomment>A weak point at the head of the review: the grammar point, then how many of the level&apos;s questions on it were answered wrong: &quot;Articles: 3 of 4 wrong&quot;.</extracomment>
        <translation>%1: неверно %2 из %3</translation>
    </message>
</context>
<context>
    <name>WeakPointsPanel</name>
    <message>
        <location filename="../forms/WeakPointsPanel.cpp" line="+25"/>
        <source>Your weak points</source>
        <extracomment>Above the grammar points of the level&apos;s mistakes, at the head of the review.</extracomment>
        <translation>Ваши слабые места</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click a point, or press Return, to go to its mistakes</source>
        <translation>Щёлкните тему или нажмите Enter, чтобы перейти к её ошибкам</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>%n weak points; the most missed: %1.</source>
        <extracomment>Heard as the review opens: how many grammar points the mistakes are on, and the one with the most mistakes, by name.</extracomment>
        <translation>
            <numerusform>%n слабое место; больше всего ошибок: %1.</numerusform>
            <numerusform>%n слабых места; больше всего ошибок: %1.</numerusform>
            <numerusform>%n слабых мест; больше всего ошибок: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/main.cpp" line="+73"/>
        <source>lexorin: the windows cannot be shown, as Qt&apos;s platform plugin is missing: %1</source>
        <extracomment>%1 is Qt&apos;s own words, which name the plugin.</extracomment>
        <translation>lexorin: окна не удаётся показать, так как не найден платформенный модуль Qt: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>lexorin: no display: %1</source>
        <translation>lexorin: нет дисплея: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>lexorin: write error: %1</source>
        <translation>lexorin: ошибка записи: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>lexorin: option &apos;%1&apos; needs a value</source>
        <translation>lexorin: для параметра «%1» нужно значение</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>lexorin: --language takes %1, not &apos;%2&apos;</source>
        <extracomment>%1 lists the codes with their names, &quot;en (English), ru (Russian), uk (Ukrainian)&quot;; %2 is what followed --language.</extracomment>
        <translation>lexorin: --language принимает %1, а не «%2»</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+19"/>
        <source>lexorin: unknown option or argument &apos;%1&apos;</source>
        <translation>lexorin: неизвестный параметр или аргумент «%1»</translation>
    </message>
</context>
</TS>
