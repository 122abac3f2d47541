<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Announcer</name>
    <message>
        <location filename="../desktop/Announcer.cpp" line="+76"/>
        <source>Option %1, %2, checked.</source>
        <extracomment>Said when a digit key ticks or unticks an option away from the focus.</extracomment>
        <translation>Варіант %1, %2, позначено.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Option %1, %2, not checked.</source>
        <translation>Варіант %1, %2, не позначено.</translation>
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
        <translation>Використання: lexorin [ПАРАМЕТР]...
Тест з англійської граматики: 120 запитань з вибором відповіді
на чотирьох рівнях.

  -h, --help          показати цю довідку й вийти
  -v, --version       показати версію й вийти
  --language КОД      показати програму мовою з кодом КОД; без цього параметра —
                      першою з мов інтерфейсу системи (LANGUAGE, LC_ALL,
                      LC_MESSAGES, LANG), яку підтримує програма, а якщо
                      такої немає — англійською.
                      КОД — один із таких:
                      %1

Власні параметри Qt, як-от -platform NAME або -display DISPLAY,
теж приймаються.
</translation>
    </message>
</context>
<context>
    <name>ErrorDisplay</name>
    <message>
        <location filename="../desktop/ErrorDisplay.cpp" line="+117"/>
        <source>An unknown error occurred.</source>
        <translation>Сталася невідома помилка.</translation>
    </message>
</context>
<context>
    <name>Explanations</name>
    <message>
        <location filename="../bank/Explanations.cpp" line="+14"/>
        <source>We use &quot;a&quot; or &quot;an&quot; to say what someone&apos;s job is: &quot;She&apos;s a doctor.&quot; We choose by the first sound, not the first letter: &quot;an apple&quot;, &quot;an umbrella&quot;, but &quot;a university teacher&quot;, because &quot;university&quot; starts with a &quot;y&quot; sound, as in &quot;you&quot;.</source>
        <comment>question 1</comment>
        <translation>Щоб сказати, ким працює людина, використовуйте «a» або «an»: «She&apos;s a doctor.» В українській мові артиклів немає, але в англійській перед назвою професії артикль потрібен. Обираємо за першим звуком, а не за першою літерою: «an apple», «an umbrella», але «a university teacher», бо перший звук у «university» — «й», як у «you».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To talk about all small animals, not just some of them, use a plural noun with no &quot;the&quot;: &quot;I like small animals.&quot; &quot;All small animals&quot; is also correct.</source>
        <comment>question 2</comment>
        <translation>Щоб сказати про всіх маленьких тварин, а не лише про деяких, використовуйте іменник у множині без «the»: «I like small animals.» «All small animals» — теж правильно.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;My parents&quot; is plural (= they), so the verb is &quot;are&quot;: &quot;My parents are at home today.&quot;</source>
        <comment>question 3</comment>
        <translation>«My parents» — це множина (= they), тому дієслово «are»: «My parents are at home today.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;His&quot; shows that something belongs to a man or boy: &quot;his sister&quot; is Tom&apos;s sister.</source>
        <comment>question 4</comment>
        <translation>«His» показує, що щось належить чоловікові або хлопчикові: «his sister» — це сестра Тома.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;there are&quot; with plural nouns, and &quot;two banks&quot; is plural: &quot;There are two banks in our street.&quot;</source>
        <comment>question 5</comment>
        <translation>З іменниками в множині використовуйте «there are», а «two banks» — множина: «There are two banks in our street.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask &quot;What is your phone number?&quot; when the answer can be anything: a name, a number, an address.</source>
        <comment>question 6</comment>
        <translation>Питайте «What is your phone number?», коли відповіддю може бути що завгодно: ім’я, номер, адреса. Українською кажемо «Який у вас номер?», але англійською тут потрібне «What».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With he, she, it or one person (&quot;my brother&quot;), a present simple verb adds -s: &quot;My brother works in a bank.&quot;</source>
        <comment>question 7</comment>
        <translation>З he, she, it або коли йдеться про одну людину («my brother»), дієслово в Present Simple отримує закінчення -s: «My brother works in a bank.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the present simple negative with &quot;don&apos;t&quot; + verb for I, you, we and they: &quot;We don&apos;t like cold weather.&quot;</source>
        <comment>question 8</comment>
        <translation>Заперечення в Present Simple з I, you, we і they утворюємо за допомогою «don&apos;t» + дієслово: «We don&apos;t like cold weather.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;at&quot; with clock times: &quot;at nine o&apos;clock&quot;, &quot;at 6.30&quot;.</source>
        <comment>question 9</comment>
        <translation>Із точним часом за годинником використовуйте «at»: «at nine o&apos;clock», «at 6.30».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;in&quot; with towns, cities and countries: &quot;in London&quot;, &quot;in Spain&quot;.</source>
        <comment>question 10</comment>
        <translation>З назвами міст і країн використовуйте «in»: «in London», «in Spain».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the present continuous (am/is/are + -ing) for something happening now. &quot;The baby&quot; is one (= it), so &quot;is sleeping&quot;.</source>
        <comment>question 11</comment>
        <translation>Для того, що відбувається зараз, використовуйте Present Continuous (am/is/are + -ing). Українською просто «спить», але англійською для дії в момент мовлення потрібен саме цей час. «The baby» — одна дитина (= it), тому «is sleeping».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To tell someone to do something, start with the verb alone, with no &quot;to&quot; and no -ing, as in &quot;Open your books&quot; or &quot;Sit down&quot;.</source>
        <comment>question 12</comment>
        <translation>Щоб сказати комусь щось зробити, почніть просто з дієслова, без «to» і без -ing, як у «Open your books» чи «Sit down».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Most nouns add -s. If a noun ends in a, e, o or u + y, just add -s: &quot;journeys&quot;. If it ends in another letter + y, change y to i and add -es: &quot;babies&quot;.</source>
        <comment>question 13</comment>
        <translation>До більшості іменників додається -s. Якщо іменник закінчується на a, e, o або u + y, просто додайте -s: «journeys». Якщо перед y стоїть інша літера, замініть y на i і додайте -es: «babies».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a verb like &quot;know&quot;, we use me, you, him, her, it, us or them, not I, he, she, we or they: &quot;I know them.&quot;</source>
        <comment>question 14</comment>
        <translation>Після дієслова на зразок «know» вживаємо me, you, him, her, it, us або them, а не I, he, she, we чи they: «I know them.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;any&quot; in questions and negatives with things we cannot count, like &quot;milk&quot;, and with plural nouns, as in &quot;Is there any milk?&quot; and &quot;There aren&apos;t any eggs.&quot;</source>
        <comment>question 15</comment>
        <translation>Використовуйте «any» в запитаннях і запереченнях з тим, що не можна порахувати, як-от «milk», а також з іменниками в множині: «Is there any milk?» і «There aren&apos;t any eggs.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The past of &quot;be&quot; is &quot;was&quot; with I, he, she and it, and &quot;were&quot; with you, we and they: &quot;I was at the cinema last night.&quot;</source>
        <comment>question 16</comment>
        <translation>Минулий час дієслова «be» — «was» з I, he, she та it і «were» з you, we та they: «I was at the cinema last night.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For a finished time in the past, like &quot;yesterday&quot;, use the past simple. &quot;Write&quot; does not take -ed: write, wrote, written. So &quot;Yesterday I wrote a letter.&quot;</source>
        <comment>question 17</comment>
        <translation>Коли йдеться про завершений час у минулому, як-от «yesterday», використовуйте Past Simple. До «write» не додають -ed: write, wrote, written. Тож «Yesterday I wrote a letter.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To compare two things, short adjectives add -er, and then we use &quot;than&quot;: small, smaller. &quot;My flat is smaller than yours.&quot;</source>
        <comment>question 18</comment>
        <translation>Щоб порівняти два предмети, до коротких прикметників додаємо -er, а після них вживаємо «than»: small, smaller. «My flat is smaller than yours.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Good&quot; does not add -er or -est: good, better, best. &quot;This is the best restaurant in our town.&quot;</source>
        <comment>question 19</comment>
        <translation>До «good» не додають -er чи -est: good, better, best. «This is the best restaurant in our town.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words like &quot;always&quot;, &quot;often&quot; and &quot;never&quot; go before a verb like &quot;drink&quot; (but after &quot;be&quot;: &quot;He is always late&quot;), and with &quot;my father&quot; (= he) the verb adds -s: &quot;My father always drinks coffee.&quot;</source>
        <comment>question 20</comment>
        <translation>Слова на зразок «always», «often» і «never» ставимо перед дієсловом, як-от «drink» (але після «be»: «He is always late»), а з «my father» (= he) дієслово отримує -s: «My father always drinks coffee.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;How many&quot; with plural nouns that we can count, such as brothers, sisters or books.</source>
        <comment>question 21</comment>
        <translation>Використовуйте «How many» з іменниками в множині, які можна порахувати, як-от brothers, sisters або books.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some verbs, like &quot;like&quot;, &quot;love&quot;, &quot;know&quot; and &quot;think&quot; (= believe), do not usually take &quot;am/is/are&quot; + -ing: &quot;I think she likes you&quot; means &quot;I believe she likes you&quot;.</source>
        <comment>question 22</comment>
        <translation>Деякі дієслова, як-от «like», «love», «know» і «think» (= believe, «вважати»), зазвичай не вживаються з «am/is/are» + -ing: «I think she likes you» означає «I believe she likes you».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Does your brother live in London?&quot; is the question of &quot;My brother lives in London&quot;: with he, she or it, use &quot;Does&quot; + the verb with no -s.</source>
        <comment>question 23</comment>
        <translation>«Does your brother live in London?» — це запитання до речення «My brother lives in London»: з he, she або it використовуйте «Does» + дієслово без -s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For things people own, use &quot;has&quot; or &quot;has got&quot; with he, she or it: &quot;My cousin has / has got a new bike.&quot;</source>
        <comment>question 24</comment>
        <translation>Про те, чим людина володіє, з he, she або it кажемо «has» або «has got»: «My cousin has / has got a new bike.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;yours&quot;, &quot;mine&quot;, &quot;hers&quot; and so on when no noun follows: &quot;This pen is yours.&quot;</source>
        <comment>question 25</comment>
        <translation>Вживайте «yours», «mine», «hers» тощо, коли після них немає іменника: «This pen is yours.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The negative of &quot;can&quot; is &quot;can&apos;t&quot; or &quot;cannot&quot;: &quot;I can&apos;t come to your party.&quot;</source>
        <comment>question 26</comment>
        <translation>Заперечна форма від «can» — «can&apos;t» або «cannot»: «I can&apos;t come to your party.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Must&quot; and &quot;have to&quot; both say that you need to do something, for example because of a rule or a law: &quot;You must / have to wear a seat belt.&quot;</source>
        <comment>question 27</comment>
        <translation>І «must», і «have to» означають, що вам треба щось зробити, наприклад через правило чи закон: «You must / have to wear a seat belt.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Shoes&quot; is plural, so use &quot;these&quot; (here, near me) or &quot;those&quot; (over there); both are correct here.</source>
        <comment>question 28</comment>
        <translation>«Shoes» — множина, тому вживайте «these» (тут, поруч зі мною) або «those» (он там); тут правильні обидва варіанти.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For future plans, use the present continuous (&quot;What are you doing this evening?&quot;) or &quot;be going to&quot; (&quot;What are you going to do?&quot;).</source>
        <comment>question 29</comment>
        <translation>Для планів на майбутнє вживайте Present Continuous («What are you doing this evening?») або «be going to» («What are you going to do?»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;like&quot; we can use the -ing form or &quot;to&quot; + verb: &quot;I like swimming&quot; and &quot;I like to swim&quot; are both correct.</source>
        <comment>question 30</comment>
        <translation>Після «like» можна вживати форму на -ing або «to» + дієслово: «I like swimming» і «I like to swim» — обидва варіанти правильні.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Neither of&quot; means &quot;not one and not the other&quot; when we talk about two, and it takes a singular verb here: &quot;neither of them is married&quot;.</source>
        <comment>question 31</comment>
        <translation>«Neither of» означає «ні той, ні інший», коли йдеться про двох, і тут після нього дієслово стоїть в однині: «neither of them is married».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The adjective &quot;interested&quot; is followed by &quot;in&quot;: &quot;interested in learning Japanese&quot;. A verb after a preposition takes the -ing form.</source>
        <comment>question 32</comment>
        <translation>Після прикметника «interested» вживається прийменник «in»: «interested in learning Japanese». Дієслово після прийменника має форму на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the past continuous (was/were + -ing) for a longer action in progress and the past simple for a short action that interrupts it: &quot;I was watching TV when somebody knocked.&quot;</source>
        <comment>question 33</comment>
        <translation>Вживайте Past Continuous (was/were + -ing) для довшої дії, яка тривала в той момент, і Past Simple для короткої дії, що її перериває: «I was watching TV when somebody knocked.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In present perfect questions and negatives, &quot;yet&quot; goes at the end and means &quot;up to now&quot;, as in &quot;Have you seen it yet?&quot; and &quot;I haven&apos;t seen it yet.&quot;</source>
        <comment>question 34</comment>
        <translation>У запитаннях і заперечних реченнях у Present Perfect слово «yet» стоїть у кінці й означає «до цього моменту» (у запитанні його перекладають як «уже», у запереченні — як «ще»): «Have you seen it yet?» і «I haven&apos;t seen it yet.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;will&quot; for a decision or offer made at the moment of speaking: &quot;I&apos;ll carry it for you.&quot;</source>
        <comment>question 35</comment>
        <translation>Вживайте «will» для рішення або пропозиції, зроблених просто в момент мовлення: «I&apos;ll carry it for you.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the first conditional, use the present simple after &quot;if&quot; and &quot;will&quot; in the other part: &quot;If it rains tomorrow, we&apos;ll stay at home.&quot;</source>
        <comment>question 36</comment>
        <translation>В умовних реченнях першого типу після «if» вживайте Present Simple, а в іншій частині — «will»: «If it rains tomorrow, we&apos;ll stay at home.» Українською після «якщо» тут майбутній час («якщо завтра піде дощ»), а англійською — теперішній.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To give advice, we say &quot;If I were you, I would ...&quot;: the &quot;if&quot; part has a past form (&quot;were&quot;, also with &quot;I&quot;) and the other part has &quot;would&quot;.</source>
        <comment>question 37</comment>
        <translation>Щоб дати пораду, кажуть «If I were you, I would ...» («На вашому місці я б ...»): у частині з «if» стоїть форма минулого часу («were», причому й з «I»), а в іншій частині — «would».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the passive (am/is/are + past participle) when the action matters more than who does it: people speak English, so &quot;English is spoken in many countries&quot;.</source>
        <comment>question 38</comment>
        <translation>Коли дія важливіша за того, хто її виконує, вживайте пасивний стан (am/is/are + дієприкметник минулого часу, тобто третя форма дієслова): англійською розмовляють люди, тому кажуть «English is spoken in many countries». Українською тут зазвичай кажуть без підмета («англійською розмовляють у багатьох країнах»), а англійською потрібен пасивний стан.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When the subject does the action to itself, we use a reflexive pronoun: &quot;I cut myself.&quot;</source>
        <comment>question 39</comment>
        <translation>Коли підмет виконує дію над самим собою, вживають зворотний займенник: «I cut myself.» (Українською: «Я порізався».)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In relative clauses, use &quot;who&quot; or &quot;that&quot; for people: &quot;the woman who/that lives next door&quot;.</source>
        <comment>question 40</comment>
        <translation>В означальних підрядних реченнях для людей вживайте «who» або «that»: «the woman who/that lives next door».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Start&quot; can be followed by the to-infinitive or the -ing form with the same meaning, so &quot;It started to rain&quot; and &quot;It started raining&quot; are both correct.</source>
        <comment>question 41</comment>
        <translation>Після «start» може стояти інфінітив з часткою to або форма на -ing, і значення від цього не змінюється, тому «It started to rain» і «It started raining» — обидва варіанти правильні.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;She&apos;s gone to the shops&quot; means she went there and is there now, so she isn&apos;t here.</source>
        <comment>question 42</comment>
        <translation>«She&apos;s gone to the shops» означає, що вона пішла до магазинів і зараз там, тому її тут немає.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Don&apos;t have to&quot; means &quot;it is not necessary&quot;: the museum is free, so you don&apos;t need to pay.</source>
        <comment>question 43</comment>
        <translation>«Don&apos;t have to» означає «немає потреби»: музей безкоштовний, тож платити не потрібно.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For a situation that started in the past and continues now, use the present perfect, with &quot;since&quot; and the time it started: &quot;I have lived here since 2018.&quot;</source>
        <comment>question 44</comment>
        <translation>Для ситуації, що почалася в минулому й триває зараз, вживайте Present Perfect із «since» і моментом, коли вона почалася: «I have lived here since 2018.» Українською тут теперішній час («живу тут з 2018 року»), а англійською — Present Perfect.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Used to&quot; + verb is for things we did again and again in the past but don&apos;t do now: &quot;When I was a child, I used to play in the street.&quot;</source>
        <comment>question 45</comment>
        <translation>«Used to» + дієслово — про те, що ми робили знову й знову в минулому, а зараз уже не робимо: «When I was a child, I used to play in the street.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Enough&quot; comes after an adjective: &quot;He isn&apos;t old enough to drive a car.&quot;</source>
        <comment>question 46</comment>
        <translation>«Enough» стоїть після прикметника (не так, як в українському «достатньо дорослий»): «He isn&apos;t old enough to drive a car.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In &quot;You don&apos;t eat meat, do you?&quot;, the question tag repeats the helping verb of the sentence (&quot;do&quot; from &quot;don&apos;t&quot;) and turns negative into positive.</source>
        <comment>question 47</comment>
        <translation>У реченні «You don&apos;t eat meat, do you?» розділове запитання (question tag) повторює допоміжне дієслово речення («do» з «don&apos;t») і змінює заперечення на ствердження.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;as + adjective + as&quot; to say that two people or things are the same, or, with &quot;not&quot;, that they are not: &quot;My brother isn&apos;t as tall as me.&quot;</source>
        <comment>question 48</comment>
        <translation>Вживайте «as + прикметник + as», щоб сказати, що дві людини чи речі однакові, а з «not» — що вони не однакові: «My brother isn&apos;t as tall as me.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Tell&quot; is followed by the person we speak to: &quot;He told me that he would be late.&quot;</source>
        <comment>question 49</comment>
        <translation>Після «tell» іде людина, якій ми щось кажемо: «He told me that he would be late.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Although&quot; + subject + verb shows a contrast: it was raining, but we still went for a walk.</source>
        <comment>question 50</comment>
        <translation>«Although» («хоча») + підмет + дієслово виражає протиставлення: ішов дощ, але ми все одно пішли на прогулянку.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the past perfect (had + past participle) for an action before another past action: the train left before we arrived, so it &quot;had already left&quot;.</source>
        <comment>question 51</comment>
        <translation>Використовуйте Past Perfect (had + дієприкметник минулого часу, тобто третя форма дієслова) для дії, яка відбулася раніше за іншу дію в минулому: потяг відійшов до того, як ми приїхали, тому «had already left». Українською в обох частинах речення просто минулий час.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;a little&quot; with uncountable nouns like &quot;milk&quot; to mean &quot;a small amount&quot;.</source>
        <comment>question 52</comment>
        <translation>Використовуйте «a little» з незлічуваними іменниками, як-от «milk», у значенні «трохи, невелика кількість».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After verbs of movement like &quot;go&quot; and &quot;come&quot;, &quot;home&quot; needs no preposition: &quot;We went home after the concert.&quot;</source>
        <comment>question 53</comment>
        <translation>Після дієслів руху, як-от «go» і «come», перед «home» прийменник не потрібен: «We went home after the concert.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Try on&quot; means to put on clothes to see if they fit. A pronoun object goes in the middle: &quot;try it on&quot;, &quot;try them on&quot;.</source>
        <comment>question 54</comment>
        <translation>Фразове дієслово «try on» означає «приміряти»: вдягнути одяг і подивитися, чи він підходить. Додаток-займенник ставимо посередині: «try it on», «try them on».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In &quot;Who made this cake?&quot;, &quot;Who&quot; is the subject, so we use the normal past form with no &quot;did&quot;, as in a statement: &quot;Anna made this cake.&quot;</source>
        <comment>question 55</comment>
        <translation>У запитанні «Who made this cake?» слово «Who» — підмет, тому вживаємо звичайну форму минулого часу без «did», як у стверджувальному реченні: «Anna made this cake.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An indirect question, after a phrase like &quot;Can you tell me...&quot;, uses statement word order (subject + verb): &quot;what time it is&quot;.</source>
        <comment>question 56</comment>
        <translation>У непрямому запитанні, після фрази на зразок «Can you tell me...», порядок слів такий, як у стверджувальному реченні (підмет + дієслово): «what time it is».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;such&quot; before &quot;a/an&quot; + adjective + noun: &quot;such a good film that we saw it twice&quot;.</source>
        <comment>question 57</comment>
        <translation>Перед «a/an» + прикметник + іменник використовуйте «such»: «such a good film that we saw it twice».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To say how someone does something, use an adverb. The adverb of &quot;good&quot; is &quot;well&quot;: &quot;She speaks English very well.&quot;</source>
        <comment>question 58</comment>
        <translation>Щоб сказати, як хтось щось робить, використовуйте прислівник. Прислівник від «good» («добрий») — «well» («добре»): «She speaks English very well.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Might&quot; is a modal verb for possibility: it has one form for every subject and is followed by the verb alone, as in &quot;It might rain later.&quot;</source>
        <comment>question 59</comment>
        <translation>«Might» — модальне дієслово, яке виражає можливість: воно має одну форму для будь-якого підмета, і після нього йде інфінітив без частки to, як у реченні «It might rain later.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjectives ending in -ing describe the thing that causes a feeling (&quot;a boring film&quot;); adjectives ending in -ed describe how a person feels. So the film was &quot;boring&quot;.</source>
        <comment>question 60</comment>
        <translation>Прикметники на -ing описують те, що викликає почуття («a boring film» — «нудний фільм»); прикметники на -ed описують, що відчуває людина. Тому фільм був «boring».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For a situation that started in the past and continues now, use the present perfect continuous or simple with &quot;since&quot;: with &quot;live&quot;, &quot;has been living&quot; and &quot;has lived&quot; are both correct.</source>
        <comment>question 61</comment>
        <translation>Для ситуації, яка почалася в минулому і триває зараз, із «since» використовуйте Present Perfect Continuous або Present Perfect Simple (українською тут теперішній час: «живе в Римі з 2019 року»). З дієсловом «live» правильні обидва варіанти: «has been living» і «has lived».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the past perfect continuous (had been + -ing) for an activity that went on before a past moment and explains a past result: her eyes were red because she had been crying.</source>
        <comment>question 62</comment>
        <translation>Використовуйте Past Perfect Continuous (had been + форма на -ing) для дії, яка тривала до певного моменту в минулому і пояснює результат у минулому (українською — просто «плакала»): «her eyes were red because she had been crying».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the future perfect (will have + past participle) for an action that will be complete before a time in the future: &quot;By the time you get here, we will have finished dinner.&quot;</source>
        <comment>question 63</comment>
        <translation>Використовуйте Future Perfect (will have + дієприкметник минулого часу, тобто третя форма дієслова) для дії, яка буде завершена до певного моменту в майбутньому: «By the time you get here, we will have finished dinner.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After time words like &quot;as soon as&quot;, &quot;when&quot; and &quot;before&quot;, use a present tense for the future, and use &quot;will&quot; in the main clause: &quot;We will call you as soon as we get the results.&quot;</source>
        <comment>question 64</comment>
        <translation>Після сполучників часу, як-от «as soon as», «when» і «before», для майбутнього вживайте теперішній час (хоча українською тут майбутній час: «щойно отримаємо»), а «will» — у головному реченні: «We will call you as soon as we get the results.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The third conditional is about an unreal past: &quot;if&quot; + past perfect, then &quot;would have&quot; or &quot;wouldn&apos;t have&quot; + past participle: &quot;If we had left earlier, we wouldn&apos;t have missed the train.&quot;</source>
        <comment>question 65</comment>
        <translation>Умовні речення третього типу описують нереальне минуле: «if» + Past Perfect, потім «would have» або «wouldn&apos;t have» + дієприкметник минулого часу (третя форма дієслова): «If we had left earlier, we wouldn&apos;t have missed the train.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We use the future continuous (will be + -ing form) for an action that will be in progress at a time in the future, such as &quot;this time tomorrow&quot;: &quot;I will be lying on a beach.&quot;</source>
        <comment>question 66</comment>
        <translation>Future Continuous (will be + форма на -ing) вживаємо для дії, яка триватиме в певний момент у майбутньому, як-от «this time tomorrow»: «I will be lying on a beach.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In writing, a clause after a comma that comments on the whole idea before it starts with &quot;which&quot;: &quot;You did not call me back, which made me angry&quot; = and that made me angry.</source>
        <comment>question 67</comment>
        <translation>На письмі підрядне речення після коми, яке коментує всю попередню думку, починається з «which»: «You did not call me back, which made me angry» = «and that made me angry». Так передають українське «..., що мене розсердило».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a reported question the subject comes before the verb, as in a statement, and after &quot;asked&quot; the tense usually moves back: &quot;He asked me where the station was.&quot;</source>
        <comment>question 68</comment>
        <translation>У непрямому запитанні підмет стоїть перед дієсловом, як у стверджувальному реченні, а після «asked» час зазвичай зсувається в минуле (українською він не змінюється: «спитав, де вокзал»): «He asked me where the station was.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;whose&quot; in a relative clause to show possession: the car belonged to the man, so &quot;the man whose car was stolen&quot;.</source>
        <comment>question 69</comment>
        <translation>Щоб показати належність, в означальному підрядному реченні використовуйте «whose» (= чий, у якого): машина належала цьому чоловікові, тому «the man whose car was stolen».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With nothing in the gap, &quot;I smoke&quot; is a present habit. &quot;Used to&quot; + base verb is for a past habit that has stopped: &quot;I used to smoke.&quot; Both are correct.</source>
        <comment>question 70</comment>
        <translation>Якщо пропуск залишити порожнім, вийде «I smoke» — теперішня звичка. «Used to» + інфінітив без частки to означає звичку в минулому, якої вже немає: «I used to smoke.» Обидва варіанти правильні.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Be used to&quot; means that something is familiar and no longer strange. Its &quot;to&quot; is a preposition, so a noun or the -ing form follows: &quot;I&apos;m not used to driving on the left.&quot;</source>
        <comment>question 71</comment>
        <translation>«Be used to» означає, що щось стало звичним і вже не здається дивним. «To» тут — прийменник, тому після нього йде іменник або форма на -ing: «I&apos;m not used to driving on the left.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Remember + to-infinitive&quot; is for remembering something you must do, before you do it: &quot;Remember to turn the lights off.&quot;</source>
        <comment>question 72</comment>
        <translation>«Remember + інфінітив з часткою to» — це пам’ятати про те, що ви маєте зробити, ще до того, як ви це зробите: «Remember to turn the lights off.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To say that you are sure something did not happen in the past, use &quot;can&apos;t have&quot; or &quot;couldn&apos;t have&quot; + past participle: she can&apos;t / couldn&apos;t have been at the party, because she was in Paris.</source>
        <comment>question 73</comment>
        <translation>Щоб висловити впевненість, що чогось у минулому не відбулося, використовуйте «can&apos;t have» або «couldn&apos;t have» + дієприкметник минулого часу: «she can&apos;t / couldn&apos;t have been at the party», бо вона була в Парижі.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Needn&apos;t have&quot; + past participle means you did something, but it was not necessary: you brought an umbrella, but it didn&apos;t rain.</source>
        <comment>question 74</comment>
        <translation>«Needn&apos;t have» + дієприкметник минулого часу означає, що ви щось зробили, але потреби в цьому не було: ви взяли парасольку, а дощу так і не було.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To wish that a present situation were different, use &quot;wish&quot; + past simple: &quot;I wish I knew how to swim&quot; (but I don&apos;t).</source>
        <comment>question 75</comment>
        <translation>Якщо ви хочете, щоб ситуація в теперішньому була іншою, використовуйте «wish» + Past Simple (хоча українською тут теперішній час: «шкода, що я не вмію»): «I wish I knew how to swim» (але я не вмію).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;A few&quot; means &quot;some, a small number&quot; and goes with plural countable nouns like &quot;friends&quot;.</source>
        <comment>question 76</comment>
        <translation>«A few» означає «some, a small number» (кілька, невелика кількість) і вживається зі злічуваними іменниками в множині, як-от «friends».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pattern &quot;the + comparative ..., the + comparative&quot; shows that two things change together: &quot;The more you practise, the better you get.&quot;</source>
        <comment>question 77</comment>
        <translation>Конструкція «the + вищий ступінь ..., the + вищий ступінь» (чим ..., тим ...) показує, що дві речі змінюються разом: «The more you practise, the better you get.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Look after&quot; means &quot;take care of&quot;, and its object, even a pronoun, comes after &quot;after&quot;: &quot;I have to look after her today.&quot;</source>
        <comment>question 78</comment>
        <translation>«Look after» означає «take care of» (доглядати, піклуватися), і додаток, навіть займенник, ставиться після «after»: «I have to look after her today.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the past simple with a finished past time (&quot;built in 1975&quot;) and the present perfect for a period up to now (&quot;has been renovated twice since then&quot;).</source>
        <comment>question 79</comment>
        <translation>Використовуйте Past Simple, коли названо завершений час у минулому («built in 1975»), і Present Perfect для періоду аж до теперішнього моменту («has been renovated twice since then»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To say that someone else does a job for us, use &quot;have&quot; or &quot;get&quot; + object + past participle: &quot;I had / got my car serviced yesterday.&quot;</source>
        <comment>question 80</comment>
        <translation>Щоб сказати, що роботу для нас виконує хтось інший, використовуйте «have» або «get» + додаток + дієприкметник минулого часу (українською можна сказати «я відремонтував машину», навіть якщо ремонтував майстер): «I had / got my car serviced yesterday.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In &quot;You&apos;ve never been to Spain, have you?&quot;, the tag repeats the helping verb (&quot;have&quot; from &quot;You&apos;ve&quot;) and is positive after a negative sentence.</source>
        <comment>question 81</comment>
        <translation>У реченні «You&apos;ve never been to Spain, have you?» розділове запитання (question tag) повторює допоміжне дієслово («have» з «You&apos;ve»), а після заперечного речення воно стверджувальне.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To add a negative statement about someone else, use &quot;neither&quot; + helping verb + subject: &quot;and neither does her husband&quot;.</source>
        <comment>question 82</comment>
        <translation>Щоб додати заперечне висловлювання про когось іншого, використовуйте «neither» + допоміжне дієслово + підмет: «and neither does her husband».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Depend&quot; is followed by &quot;on&quot;, or by &quot;upon&quot;, which is more formal: &quot;It all depends on / upon the weather.&quot; Both are correct.</source>
        <comment>question 83</comment>
        <translation>Після «depend» уживається прийменник «on» або більш офіційний «upon»: «It all depends on / upon the weather.» Правильні обидва варіанти.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Every&quot; and &quot;each&quot; go with a singular countable noun and a singular verb: &quot;Every / Each student in the class passed.&quot;</source>
        <comment>question 84</comment>
        <translation>«Every» та «each» вживаються зі злічуваним іменником в однині й дієсловом в однині: «Every / Each student in the class passed.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;The police&quot; means the officers as a group and takes a plural verb: &quot;The police are looking for him.&quot; For one person, say &quot;a police officer&quot;.</source>
        <comment>question 85</comment>
        <translation>«The police» означає поліцейських як групу і вживається з дієсловом у множині (хоча українською «поліція шукає»): «The police are looking for him.» Про одну людину кажуть «a police officer».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;In case&quot; means &quot;because something might happen&quot;: I give you my number now because you might need something.</source>
        <comment>question 86</comment>
        <translation>«In case» означає «because something might happen» (на випадок, якщо): я даю вам свій номер зараз, бо вам може щось знадобитися.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Worth&quot; is followed by the -ing form or by a noun: &quot;worth visiting&quot; and &quot;worth a visit&quot; are both correct.</source>
        <comment>question 87</comment>
        <translation>Після «worth» уживається форма на -ing або іменник: правильні і «worth visiting», і «worth a visit».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Information&quot; and &quot;advice&quot; are uncountable nouns, so both fit this sentence with &quot;some&quot;. To count them, say &quot;a piece of information&quot; or &quot;a piece of advice&quot;.</source>
        <comment>question 88</comment>
        <translation>«Information» та «advice» — незлічувані іменники (хоча українською кажуть і «поради»), тому в цьому реченні з «some» підходять обидва. Щоб їх порахувати, кажуть «a piece of information» або «a piece of advice».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To make a comparative adjective stronger, put &quot;much&quot;, &quot;far&quot; or &quot;a lot&quot; before it: &quot;much / far / a lot easier&quot;. All three are correct.</source>
        <comment>question 89</comment>
        <translation>Щоб підсилити прикметник у вищому ступені порівняння, поставте перед ним «much», «far» або «a lot» (набагато, значно): «much / far / a lot easier». Правильні всі три варіанти.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Unless&quot; means &quot;if not&quot;: &quot;Unless you leave now&quot; = &quot;If you don&apos;t leave now&quot;.</source>
        <comment>question 90</comment>
        <translation>«Unless» означає «if not» (якщо не): «Unless you leave now» = «If you don&apos;t leave now».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A collective noun like &quot;family&quot; takes a singular verb when we see the group as one unit, or a plural verb when we think of its members. Both &quot;is&quot; and &quot;are&quot; are correct; the plural is more usual in British English than in American English.</source>
        <comment>question 91</comment>
        <translation>Збірний іменник, як-от «family», уживається з дієсловом в однині, коли ми бачимо групу як одне ціле, або з дієсловом у множині, коли думаємо про її членів. Правильні обидва варіанти, «is» і «are»; множина поширеніша в британській англійській, ніж в американській.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Anything but cheap&quot; and &quot;far from cheap&quot; both mean &quot;not at all cheap&quot;, which fits &quot;we paid a fortune&quot;.</source>
        <comment>question 92</comment>
        <translation>«Anything but cheap» і «far from cheap» обидва означають «not at all cheap» (зовсім не дешевий), а це пасує до «we paid a fortune».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A mixed conditional links an unreal past condition (&quot;had worked&quot;) with a present result (&quot;would have&quot;), because &quot;now&quot; shows the result is in the present.</source>
        <comment>question 93</comment>
        <translation>Умовне речення змішаного типу поєднує нереальну умову в минулому («had worked») з результатом у теперішньому («would have»), бо «now» показує, що результат стосується теперішнього.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We use &quot;will&quot; (usually stressed) for a present habit that annoys us: &quot;He will leave his dishes in the sink&quot;.</source>
        <comment>question 94</comment>
        <translation>«Will» (зазвичай під наголосом) вживають для звички в теперішньому, яка нас дратує: «He will leave his dishes in the sink».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;is said&quot; we use a to-infinitive, and the perfect infinitive &quot;to have left&quot; when the action came before the time of saying.</source>
        <comment>question 95</comment>
        <translation>Після «is said» уживається інфінітив з часткою to, а перфектний інфінітив «to have left» — коли дія відбулася раніше, ніж про неї говорять.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;insist that&quot;, formal English uses the subjunctive: the base form (&quot;be&quot;) for every subject. &quot;Should&quot; + infinitive (&quot;should be&quot;) is also correct, especially in British English. So both options are right.</source>
        <comment>question 96</comment>
        <translation>Після «insist that» в офіційній англійській уживається умовний спосіб (subjunctive): інфінітив без частки to («be») при будь-якому підметі. «Should» + інфінітив («should be») теж правильно, особливо в британській англійській. Отже, правильні обидва варіанти.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Let alone&quot; and &quot;much less&quot; come after a negative idea (here &quot;hardly&quot;) and add something even less likely: if he can hardly boil an egg, he certainly cannot cook a meal.</source>
        <comment>question 97</comment>
        <translation>«Let alone» і «much less» (не кажучи вже про) стоять після заперечної думки (тут «hardly») і додають щось іще менш імовірне: якщо він ледве може зварити яйце, то приготувати обід точно не зможе.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Whereby&quot; means &quot;by which&quot; or &quot;under which&quot; and introduces a relative clause on how a system works, so &quot;whereby&quot; and &quot;under which&quot; are both correct.</source>
        <comment>question 98</comment>
        <translation>«Whereby» означає «by which» або «under which» (за допомогою якого, згідно з яким) і вводить означальне підрядне речення про те, як працює система, тому правильні обидва варіанти: «whereby» і «under which».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pattern is &quot;not so much A as B&quot;: B describes the thing better than A. Her reply was really a request, not a refusal.</source>
        <comment>question 99</comment>
        <translation>Конструкція «not so much A as B» (не стільки A, скільки B): B точніше описує суть, ніж A. Насправді її відповідь була проханням, а не відмовою.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;But for&quot; + noun means &quot;if it had not been for&quot; or &quot;without&quot;, and is followed by an unreal result (&quot;we would never have finished&quot;).</source>
        <comment>question 100</comment>
        <translation>«But for» + іменник означає «if it had not been for» або «without» (якби не; без), і після нього йде нереальний результат («we would never have finished»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;May well&quot; and &quot;might well&quot; mean that something is quite likely: &quot;It may well be a false alarm&quot;.</source>
        <comment>question 101</comment>
        <translation>«May well» і «might well» означають, що щось цілком імовірне: «It may well be a false alarm.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We use &quot;might have&quot; or &quot;could have&quot; + past participle to criticise someone for not doing something: &quot;You might have told me!&quot; means you should have told me.</source>
        <comment>question 102</comment>
        <translation>«Might have» або «could have» + дієприкметник минулого часу вживаються, щоб дорікнути комусь за те, що він чогось не зробив: «You might have told me!» (= «Міг би й сказати!») означає, що треба було мені сказати.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In formal English, &quot;Should you need&quot; means &quot;If you need&quot;: we leave out &quot;if&quot; and put &quot;should&quot; before the subject. &quot;If&quot; is also correct.</source>
        <comment>question 103</comment>
        <translation>В офіційному стилі «Should you need» означає «If you need»: «if» опускають, а «should» ставлять перед підметом (інверсія). Варіант «If» теж правильний.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An absolute clause has its own subject; &quot;There being no further business&quot; means &quot;as there was no further business&quot;.</source>
        <comment>question 104</comment>
        <translation>Незалежний (абсолютний) дієприкметниковий зворот має власний підмет; «There being no further business» означає «as there was no further business» (оскільки інших питань не було).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a non-defining relative clause we can use a quantifier + &quot;of whom&quot; for people: &quot;most of whom came from Spain&quot;.</source>
        <comment>question 105</comment>
        <translation>В описовому (non-defining) означальному підрядному реченні про людей можна вживати слово зі значенням кількості + «of whom»: «most of whom came from Spain».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Be to&quot; + infinitive (&quot;is to visit&quot;) is used, especially in the news, for official plans and arrangements.</source>
        <comment>question 106</comment>
        <translation>«Be to» + інфінітив («is to visit») вживається, особливо в новинах, для офіційних планів і домовленостей.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;All the&quot; + comparative means &quot;even more, for this reason&quot; and is often followed by &quot;because&quot;: &quot;all the more remarkable&quot;.</source>
        <comment>question 107</comment>
        <translation>«All the» + вищий ступінь порівняння означає «even more, for this reason» (тим більше, саме через це), і після нього часто йде «because»: «all the more remarkable».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;However&quot; + adjective or adverb means &quot;it does not matter how&quot;: &quot;However hard he tried&quot; = no matter how hard he tried.</source>
        <comment>question 108</comment>
        <translation>«However» + прикметник або прислівник означає «неважливо, наскільки»: «However hard he tried» = «no matter how hard he tried» (хоч як він старався).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Much as&quot; + clause means &quot;although&quot; and is used with verbs of liking or feeling: &quot;Much as I admire her work&quot; = although I admire it very much.</source>
        <comment>question 109</comment>
        <translation>«Much as» + підрядне речення означає «although» (хоча) і вживається з дієсловами, що виражають симпатію або почуття: «Much as I admire her work» = хоча я дуже захоплююся її роботою.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In informal speech we often drop unstressed words at the start of a sentence: &quot;the&quot; or &quot;my&quot; (&quot;Car&apos;s running badly.&quot;), &quot;have you&quot; (&quot;Seen Peter ?&quot;), &quot;you&quot; or &quot;I&quot; (&quot;Can&apos;t come in here, sorry&quot;), &quot;be&quot; (&quot;Careful what you say.&quot;) and &quot;I&apos;ve&quot; (&quot;Lost my glasses.&quot;). So the first five are all normal in speech.</source>
        <comment>question 110</comment>
        <translation>У неформальному мовленні часто пропускають ненаголошені слова на початку речення: «the» або «my» («Car&apos;s running badly.»), «have you» («Seen Peter ?»), «you» або «I» («Can&apos;t come in here, sorry»), «be» («Careful what you say.») та «I&apos;ve» («Lost my glasses.»). Тож перші п’ять речень цілком звичайні в усному мовленні.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So as not to&quot; and &quot;in order not to&quot; + infinitive express a negative purpose, with &quot;not&quot; before &quot;to&quot;: she left early to avoid missing the train.</source>
        <comment>question 111</comment>
        <translation>«So as not to» і «in order not to» + інфінітив виражають заперечну мету (щоб не), причому «not» стоїть перед «to»: вона вийшла з дому рано, щоб не спізнитися на потяг.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We use &quot;did&quot; + infinitive to stress that something really happened, often to correct someone: &quot;I did tell you&quot; = I really told you.</source>
        <comment>question 112</comment>
        <translation>«Did» + інфінітив без частки to вживається, щоб підкреслити, що щось справді відбулося, часто коли ми виправляємо співрозмовника: «I did tell you» = я справді вам казав.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Such&quot; + &quot;be&quot; + subject at the start of a sentence is a formal way to stress a strong degree: &quot;Such was his anger that...&quot; = his anger was so great that...</source>
        <comment>question 113</comment>
        <translation>«Such» + «be» + підмет на початку речення (інверсія) — книжний спосіб підкреслити високу міру чогось: «Such was his anger that...» = його гнів був такий сильний, що...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A that-clause can be the subject of a sentence: &quot;That he had lied to us was obvious&quot;. Here &quot;that&quot; cannot be left out, although it often can be after verbs like &quot;say&quot; or &quot;think&quot;.</source>
        <comment>question 114</comment>
        <translation>Підрядне речення з «that» може бути підметом речення (українською «Те, що...»): «That he had lied to us was obvious.» Тут «that» не можна пропустити, хоча після дієслів на кшталт «say» чи «think» його часто пропускають.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;I won&apos;t have you doing something&quot; means &quot;I will not allow you to do it&quot;: after &quot;won&apos;t have&quot; + object we use the present participle (the -ing form), &quot;talking&quot;.</source>
        <comment>question 115</comment>
        <translation>«I won&apos;t have you doing something» означає «I will not allow you to do it» (я не дозволю тобі так робити): після «won&apos;t have» + додаток уживається дієприкметник теперішнього часу (форма на -ing) — «talking».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;With a view to&quot; and &quot;with the aim of&quot; are followed by a gerund (&quot;renting&quot;), because &quot;to&quot; in &quot;with a view to&quot; is a preposition, as &quot;of&quot; is in &quot;with the aim of&quot;.</source>
        <comment>question 116</comment>
        <translation>Після «with a view to» і «with the aim of» іде герундій (форма на -ing) — «renting», бо «to» у «with a view to» — прийменник, так само як «of» у «with the aim of».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;No sooner&quot; at the start of a sentence needs inversion, here &quot;had&quot; + subject + past participle for the earlier action, and is followed by &quot;than&quot;: &quot;No sooner had we arrived than it started to rain.&quot;</source>
        <comment>question 117</comment>
        <translation>«No sooner» на початку речення вимагає інверсії, тут це «had» + підмет + дієприкметник минулого часу для дії, що відбулася раніше, а далі йде «than» (українською «Не встигли ми..., як...»): «No sooner had we arrived than it started to rain.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;In that&quot; means &quot;because&quot; or &quot;in the sense that&quot; and explains in what way something is true: the cases are similar because both involve young children.</source>
        <comment>question 118</comment>
        <translation>«In that» означає «because» або «in the sense that» (тим, що; у тому сенсі, що) і пояснює, чим саме або в якому сенсі це так: ці два випадки схожі, бо в обох ідеться про маленьких дітей.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;It&apos;s (high) time&quot; + subject we use a past tense with present meaning: &quot;It&apos;s high time you got a real job&quot; = you should get one now.</source>
        <comment>question 119</comment>
        <translation>Після «It&apos;s (high) time» + підмет уживається минулий час зі значенням теперішнього: «It&apos;s high time you got a real job» = тобі слід знайти справжню роботу вже зараз.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;It wasn&apos;t until X that Y&quot; is a cleft sentence that stresses when something happened: I only realised when I got home.</source>
        <comment>question 120</comment>
        <translation>«It wasn&apos;t until X that Y» — емфатична (cleft) конструкція, що підкреслює, коли щось сталося: я зрозумів це лише тоді, коли прийшов додому.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../forms/Unit1.ui"/>
        <source>Choose the correct answer(s). One or more answers may be correct.</source>
        <extracomment>The line over every question, in one line of about 400 pixels.</extracomment>
        <translation>Виберіть правильну відповідь. Правильних може бути кілька.</translation>
    </message>
    <message>
        <location/>
        <source>Start</source>
        <extracomment>A button of 75 pixels: it begins the selected level again from its first question.</extracomment>
        <translation>Почати</translation>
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
        <translation>Далі &gt;</translation>
    </message>
    <message>
        <location/>
        <source>Exit</source>
        <extracomment>A button of 75 pixels: ends the program.</extracomment>
        <translation>Вихід</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <location filename="../forms/Unit2.ui"/>
        <source>  Results</source>
        <extracomment>The results window&apos;s title; the two blanks before it are the layout&apos;s.</extracomment>
        <translation>  Результати</translation>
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
        <translation>Друк</translation>
    </message>
    <message>
        <location/>
        <source>Save</source>
        <extracomment>A button of 75 pixels: saves the list of mistakes as a text file.</extracomment>
        <translation>Зберегти</translation>
    </message>
    <message>
        <location/>
        <source>Close</source>
        <extracomment>A button of 75 pixels: closes the results.</extracomment>
        <translation>Закрити</translation>
    </message>
    <message>
        <location/>
        <source>Review mistakes</source>
        <extracomment>A button of 120 pixels: opens the review of the level&apos;s mistakes.
----------
The name a screen reader says for the button Review mistakes.</extracomment>
        <translation>Розбір помилок</translation>
    </message>
    <message>
        <location/>
        <source>Shows every wrong answer of this level with the reason why</source>
        <translation>Показує всі неправильні відповіді цього рівня й пояснює, у чому помилка</translation>
    </message>
    <message>
        <location/>
        <location filename="../forms/Unit2.cpp" line="+83"/>
        <source>Status</source>
        <extracomment>The name of the line that tells what became of the last Print or Save, while it is empty.</extracomment>
        <translation>Стан</translation>
    </message>
</context>
<context>
    <name>GrammarLevel</name>
    <message numerus="yes">
        <location filename="../report/GrammarLevel.cpp" line="+44"/>
        <source>%1: %n of %2 right, not reached</source>
        <comment>level name, questions</comment>
        <translation>
            <numerusform>Рівень «%1»: правильно %n з %2, не пройдено</numerusform>
            <numerusform>Рівень «%1»: правильно %n з %2, не пройдено</numerusform>
            <numerusform>Рівень «%1»: правильно %n з %2, не пройдено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1: %n of %2 right, only just reached</source>
        <comment>level name, questions</comment>
        <translation>
            <numerusform>Рівень «%1»: правильно %n з %2, пройдено з мінімальним запасом</numerusform>
            <numerusform>Рівень «%1»: правильно %n з %2, пройдено з мінімальним запасом</numerusform>
            <numerusform>Рівень «%1»: правильно %n з %2, пройдено з мінімальним запасом</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1: %n of %2 right, reached</source>
        <comment>level name, questions</comment>
        <translation>
            <numerusform>Рівень «%1»: правильно %n з %2, пройдено</numerusform>
            <numerusform>Рівень «%1»: правильно %n з %2, пройдено</numerusform>
            <numerusform>Рівень «%1»: правильно %n з %2, пройдено</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A band, because the %1 was only just reached.</source>
        <translation>Це діапазон, бо рівень «%1» пройдено з мінімальним запасом.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A band, because the %1 and the %2 were only just reached.</source>
        <translation>Це діапазон, бо рівні «%1» і «%2» пройдено з мінімальним запасом.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A band, because the %1, the %2 and the %3 were only just reached.</source>
        <translation>Це діапазон, бо рівні «%1», «%2» і «%3» пройдено з мінімальним запасом.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A band, because the %1, the %2, the %3 and the %4 were only just reached.</source>
        <translation>Це діапазон, бо рівні «%1», «%2», «%3» і «%4» пройдено з мінімальним запасом.</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>No grammar level yet</source>
        <translation>Рівень граматики поки не визначено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No grammar level yet.</source>
        <translation>Рівень граматики поки не визначено.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>To show A1, at least %1 of the %2 questions of the %3 need to be right; you got %n.</source>
        <comment>right answers needed, questions, level name</comment>
        <translation>
            <numerusform>Для A1 треба правильно відповісти щонайменше на %1 з %2 запитань рівня «%3»; у вас правильних відповідей: %n.</numerusform>
            <numerusform>Для A1 треба правильно відповісти щонайменше на %1 з %2 запитань рівня «%3»; у вас правильних відповідей: %n.</numerusform>
            <numerusform>Для A1 треба правильно відповісти щонайменше на %1 з %2 запитань рівня «%3»; у вас правильних відповідей: %n.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The levels count from the %1 up, and it has not been scored yet.</source>
        <translation>Рівні зараховуються знизу вгору, починаючи з рівня «%1», а його результату ще немає.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Indicative grammar level: %1–%2</source>
        <comment>a band of two CEFR levels</comment>
        <translation>Орієнтовний рівень граматики: %1–%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Indicative grammar level: between %1 and %2.</source>
        <translation>Орієнтовний рівень граматики: між %1 і %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A band, because the scores disagree: the %1 was not reached, but a level above it was.</source>
        <translation>Це діапазон, бо результати розходяться: рівень «%1» не пройдено, а вищий за нього рівень пройдено.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Indicative grammar level: %1</source>
        <comment>a CEFR level</comment>
        <translation>Орієнтовний рівень граматики: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indicative grammar level: %1.</source>
        <translation>Орієнтовний рівень граматики: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next, take the %1.</source>
        <translation>Далі пройдіть рівень «%1».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Take the %1 first: a level counts only once every level below it is reached.</source>
        <translation>Спершу пройдіть рівень «%1»: рівень зараховується, лише коли пройдено всі нижчі рівні.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take the %1 first.</source>
        <translation>Спершу пройдіть рівень «%1».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Work on the mistakes of the %1 before going higher: the levels above it count only once it is reached.</source>
        <translation>Перш ніж братися за вищі рівні, попрацюйте над помилками рівня «%1»: вищі рівні зараховуються, лише коли пройдено цей.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 was not reached.</source>
        <translation>Рівень «%1» не пройдено.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every level is reached: this test has no higher level to take.</source>
        <translation>Усі рівні пройдено: вищого рівня в цьому тесті немає.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>This is an indicative level of grammar only, from the %n questions you answered. It is not a certificate, and it says nothing about speaking, listening, reading or writing. Taking the same questions again shows what you remember rather than progress.</source>
        <translation>
            <numerusform>Це лише орієнтовний рівень граматики за вашими відповідями на %n запитання. Це не сертифікат, і він нічого не каже про говоріння, аудіювання, читання чи письмо. Якщо знову відповісти на ті самі запитання, результат покаже, що ви запам’ятали, а не ваш поступ.</numerusform>
            <numerusform>Це лише орієнтовний рівень граматики за вашими відповідями на %n запитання. Це не сертифікат, і він нічого не каже про говоріння, аудіювання, читання чи письмо. Якщо знову відповісти на ті самі запитання, результат покаже, що ви запам’ятали, а не ваш поступ.</numerusform>
            <numerusform>Це лише орієнтовний рівень граматики за вашими відповідями на %n запитань. Це не сертифікат, і він нічого не каже про говоріння, аудіювання, читання чи письмо. Якщо знову відповісти на ті самі запитання, результат покаже, що ви запам’ятали, а не ваш поступ.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GrammarPoints</name>
    <message>
        <location filename="../bank/GrammarPoints.cpp" line="+18"/>
        <source>a, an, the and any</source>
        <comment>point basic.articles</comment>
        <translation>Артиклі a, an, the і слово any</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>am, is, are; there is, there are</source>
        <comment>point basic.be</comment>
        <translation>Дієслово to be: am, is, are; there is, there are</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I, me, my and mine</source>
        <comment>point basic.pronouns</comment>
        <translation>Займенники: I, me, my, mine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question words: what, how much, how many</source>
        <comment>point basic.question-words</comment>
        <translation>Питальні слова: what, how much, how many</translation>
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
        <translation>at, on, in: час і місце</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Present continuous: now and plans</source>
        <comment>point basic.present-continuous</comment>
        <translation>Present Continuous: зараз і плани</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verb forms: do, to do, doing</source>
        <comment>point basic.verb-forms</comment>
        <translation>Форми дієслова: do, to do, doing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plurals: -s, these, those</source>
        <comment>point basic.plurals</comment>
        <translation>Множина: -s, these, those</translation>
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
        <translation>Порівняння: -er і the -est</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>can, must and have to</source>
        <comment>point basic.modals</comment>
        <translation>Дієслова can, must і have to</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neither, a few and a little</source>
        <comment>point preint.quantifiers</comment>
        <translation>Neither, a few і a little</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prepositions and phrasal verbs</source>
        <comment>point preint.prepositions</comment>
        <translation>Прийменники і фразові дієслова</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Past tenses and used to</source>
        <comment>point preint.past-tenses</comment>
        <translation>Минулі часи і used to</translation>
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
        <translation>Will і умовні речення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Might, must and have to</source>
        <comment>point preint.modals</comment>
        <translation>Might, must і have to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The passive: is made, is spoken</source>
        <comment>point preint.passive</comment>
        <translation>Пасивний стан: is made, is spoken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pronouns: myself, who, which</source>
        <comment>point preint.pronouns</comment>
        <translation>Займенники: myself, who, which</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verb patterns: start, say, tell</source>
        <comment>point preint.verb-patterns</comment>
        <translation>Конструкції з дієсловами: start, say, tell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions and question tags</source>
        <comment>point preint.questions</comment>
        <translation>Запитання і розділові запитання</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjectives and adverbs</source>
        <comment>point preint.adjectives-adverbs</comment>
        <translation>Прикметники і прислівники</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Although and despite</source>
        <comment>point preint.although-despite</comment>
        <translation>Although і despite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Present perfect and past perfect</source>
        <comment>point inter.perfect-tenses</comment>
        <translation>Present Perfect і Past Perfect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Future forms and time clauses</source>
        <comment>point inter.future</comment>
        <translation>Форми майбутнього часу та підрядні речення часу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conditionals, wish, unless and in case</source>
        <comment>point inter.conditionals</comment>
        <translation>Умовні речення, wish, unless та in case</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relative clauses: which and whose</source>
        <comment>point inter.relative-clauses</comment>
        <translation>Означальні підрядні речення: which і whose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reported questions</source>
        <comment>point inter.reported-questions</comment>
        <translation>Непрямі запитання</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Used to, -ing and to-infinitive</source>
        <comment>point inter.verb-patterns</comment>
        <translation>Used to, форма на -ing та інфінітив з часткою to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Past modals: can&apos;t have, needn&apos;t have</source>
        <comment>point inter.past-modals</comment>
        <translation>Модальні дієслова про минуле: can&apos;t have, needn&apos;t have</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nouns, quantity words and verb agreement</source>
        <comment>point inter.nouns-quantity</comment>
        <translation>Іменники, слова на позначення кількості та узгодження з дієсловом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comparatives: the more, much better</source>
        <comment>point inter.comparatives</comment>
        <translation>Вищий ступінь порівняння: the more, much better</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phrasal verbs and verb + preposition</source>
        <comment>point inter.verbs-prepositions</comment>
        <translation>Фразові дієслова та дієслова з прийменниками</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Have something done</source>
        <comment>point inter.have-done</comment>
        <translation>Конструкція have something done</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question tags, so and neither</source>
        <comment>point inter.tags-so-neither</comment>
        <translation>Розділові запитання (question tags), so і neither</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group nouns: is or are</source>
        <comment>point adv.group-nouns</comment>
        <translation>Збірні іменники: is чи are</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed phrases: let alone, all the more</source>
        <comment>point adv.fixed-phrases</comment>
        <translation>Стійкі вирази: let alone, all the more</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed and formal conditionals</source>
        <comment>point adv.conditionals</comment>
        <translation>Умовні речення: змішаний тип та офіційний стиль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modal verbs and be to</source>
        <comment>point adv.modals</comment>
        <translation>Модальні дієслова та be to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Infinitive forms and -ing after verbs</source>
        <comment>point adv.verb-patterns</comment>
        <translation>Форми інфінітива і форма на -ing після дієслів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subjunctive and it&apos;s time + past</source>
        <comment>point adv.subjunctive</comment>
        <translation>Умовний спосіб (subjunctive) та it&apos;s time + минулий час</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relative and participle clauses</source>
        <comment>point adv.relative</comment>
        <translation>Означальні підрядні речення та дієприкметникові звороти</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linking: however, much as, in that</source>
        <comment>point adv.linking</comment>
        <translation>Сполучні слова: however, much as, in that</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaving out words in speech</source>
        <comment>point adv.spoken</comment>
        <translation>Пропуск слів у розмовному мовленні</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purpose: so as not to, with a view to</source>
        <comment>point adv.purpose</comment>
        <translation>Вираження мети: so as not to, with a view to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Word order and emphasis</source>
        <comment>point adv.inversion</comment>
        <translation>Порядок слів та емфатичні конструкції</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../desktop/Language.cpp" line="+25"/>
        <source>English</source>
        <translation>англійська</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Russian</source>
        <translation>російська</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ukrainian</source>
        <translation>українська</translation>
    </message>
</context>
<context>
    <name>OptionNotes</name>
    <message>
        <location filename="../bank/OptionNotes.cpp" line="+18"/>
        <source>&quot;University&quot; starts with a &quot;y&quot; sound, as in &quot;you&quot;, so it takes &quot;a&quot;, not &quot;an&quot;.</source>
        <comment>question 1: an</comment>
        <translation>Перший звук у «university» — «й», як у «you», тому потрібен «a», а не «an».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;The&quot; is for a person we already know about, not for saying what someone&apos;s job is.</source>
        <comment>question 1: the</comment>
        <translation>«The» — для людини, про яку ми вже знаємо, а не для того, щоб сказати, ким хтось працює.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;One&quot; is for counting: one teacher, two teachers.</source>
        <comment>question 1: one</comment>
        <translation>«One» — для лічби: one teacher, two teachers.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;The small animals&quot; means some animals we know about, not all small animals.</source>
        <comment>question 2: the</comment>
        <translation>«The small animals» — це певні, відомі нам тварини, а не всі маленькі тварини.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;every&quot; the noun has no -s: &quot;every small animal&quot;, not &quot;every small animals&quot;.</source>
        <comment>question 2: every</comment>
        <translation>Після «every» іменник стоїть без -s: «every small animal», а не «every small animals».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is&quot; goes with he, she and it. &quot;My parents&quot; means &quot;they&quot;.</source>
        <comment>question 3: is</comment>
        <translation>«Is» вживається з he, she і it. А «my parents» — це «they».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Am&quot; goes only with &quot;I&quot;: &quot;I am at home.&quot;</source>
        <comment>question 3: am</comment>
        <translation>«Am» вживається лише з «I»: «I am at home.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;He&apos;s&quot; means &quot;he is&quot;: &quot;this is he is sister&quot; makes no sense.</source>
        <comment>question 4: he&apos;s</comment>
        <translation>«He&apos;s» означає «he is»: «this is he is sister» не має сенсу.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Him&quot; does not go before a noun like &quot;sister&quot;: for Tom&apos;s sister, we say &quot;his sister&quot;.</source>
        <comment>question 4: him</comment>
        <translation>«Him» не ставиться перед іменником, як-от «sister»: про сестру Тома кажемо «his sister».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;There is&quot; is for one thing (&quot;There is a bank&quot;), but &quot;two banks&quot; is plural.</source>
        <comment>question 5: is</comment>
        <translation>«There is» — для одного предмета («There is a bank»), а «two banks» — множина.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To say that something is in a place, we say &quot;there are&quot;, not &quot;there have&quot;.</source>
        <comment>question 5: have</comment>
        <translation>Щоб сказати, що щось десь є, кажемо «there are», а не «there have».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Which&quot; is for choosing from a few things we know: which bag, the red or the blue.</source>
        <comment>question 6: Which</comment>
        <translation>«Which» — для вибору з кількох відомих варіантів: which bag, the red or the blue.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;How&quot; asks about the way (&quot;How do you spell it?&quot;); it does not ask for a number like this.</source>
        <comment>question 6: How</comment>
        <translation>«How» питає про спосіб («How do you spell it?»); про такий номер з ним не питають.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Work&quot; is for I, you, we and they, but &quot;my brother&quot; is &quot;he&quot;.</source>
        <comment>question 7: work</comment>
        <translation>«Work» — для I, you, we і they, а «my brother» — це «he».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Working&quot; needs &quot;is&quot; before it: &quot;My brother is working.&quot;</source>
        <comment>question 7: working</comment>
        <translation>Перед «working» потрібне «is»: «My brother is working.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Doesn&apos;t&quot; is only for he, she and it, not for &quot;we&quot;.</source>
        <comment>question 8: doesn&apos;t</comment>
        <translation>«Doesn&apos;t» — лише для he, she і it, а не для «we».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Aren&apos;t&quot; is a form of &quot;be&quot;; it does not make &quot;like&quot; negative.</source>
        <comment>question 8: aren&apos;t</comment>
        <translation>«Aren&apos;t» — форма дієслова «be»; вона не утворює заперечення з «like».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;on&quot; with days and dates: &quot;on Monday&quot;, &quot;on 5 May&quot;.</source>
        <comment>question 9: on</comment>
        <translation>«On» вживається з днями і датами: «on Monday», «on 5 May».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;in&quot; with months, years and parts of the day: &quot;in July&quot;, &quot;in the morning&quot;.</source>
        <comment>question 9: in</comment>
        <translation>«In» вживається з місяцями, роками і частинами доби: «in July», «in the morning».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;At&quot; is for a point or a building (&quot;at the station&quot;); for a city, we use &quot;in&quot;.</source>
        <comment>question 10: at</comment>
        <translation>«At» — для точки або будівлі («at the station»); з містом кажемо «in».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;On&quot; is for a table, a wall or a floor (&quot;on the wall&quot;); for a city, we use &quot;in&quot;.</source>
        <comment>question 10: on</comment>
        <translation>«On» — про стіл, стіну чи підлогу («on the wall»); з містом кажемо «in».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Are&quot; goes with you, we and they, but &quot;the baby&quot; is one (= it).</source>
        <comment>question 11: are sleeping</comment>
        <translation>«Are» вживається з you, we і they, а «the baby» — одна дитина (= it).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Sleeps&quot; is for what happens often (&quot;He sleeps a lot&quot;), not for what is happening now.</source>
        <comment>question 11: sleeps</comment>
        <translation>«Sleeps» — для того, що буває часто («He sleeps a lot»), а не для того, що відбувається зараз.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Sleeping&quot; needs &quot;is&quot; before it.</source>
        <comment>question 11: sleeping</comment>
        <translation>Перед «sleeping» потрібне «is».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When we tell someone to do something, we don&apos;t start with the -ing form.</source>
        <comment>question 12: Opening</comment>
        <translation>Коли кажемо комусь щось зробити, не починаємо з форми на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To tell someone to do something, start with the verb, without &quot;to&quot;: &quot;Sit down, please.&quot;</source>
        <comment>question 12: To open</comment>
        <translation>Щоб сказати комусь щось зробити, почніть із дієслова, без «to»: «Sit down, please.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Lady&quot; follows the same rule as &quot;baby&quot;: ladies, babies.</source>
        <comment>question 13: ladys</comment>
        <translation>Множина від «lady» утворюється за тим самим правилом, що й від «baby»: ladies, babies.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Minute&quot; keeps its &quot;e&quot; and just adds -s: minute, minutes.</source>
        <comment>question 13: minuts</comment>
        <translation>«Minute» зберігає букву «e» і просто отримує -s: minute, minutes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nouns ending in -ch add -es: sandwich, sandwiches; watch, watches.</source>
        <comment>question 13: sandwichs</comment>
        <translation>До іменників на -ch додається -es: sandwich, sandwiches; watch, watches.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;They&quot; comes before a verb (&quot;They are nice&quot;); after &quot;know&quot;, use &quot;them&quot;.</source>
        <comment>question 14: they</comment>
        <translation>«They» ставиться перед дієсловом («They are nice»); після «know» вживайте «them».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Their&quot; needs a noun after it: &quot;their names&quot;.</source>
        <comment>question 14: their</comment>
        <translation>Після «their» потрібен іменник: «their names».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We can&apos;t count milk, so we don&apos;t say &quot;a milk&quot;.</source>
        <comment>question 15: a</comment>
        <translation>Молоко не можна порахувати, тому не кажуть «a milk».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Many&quot; is for things we can count (&quot;many eggs&quot;), but we can&apos;t count milk.</source>
        <comment>question 15: many</comment>
        <translation>«Many» — для того, що можна порахувати («many eggs»), а молоко порахувати не можна.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Am&quot; is the present, but &quot;last night&quot; is in the past.</source>
        <comment>question 16: am</comment>
        <translation>«Am» — теперішній час, а «last night» — це минуле.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Were&quot; goes with you, we and they; &quot;I&quot; takes &quot;was&quot;.</source>
        <comment>question 16: were</comment>
        <translation>«Were» вживається з you, we і they; з «I» потрібно «was».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Write&quot; does not take -ed: its past is &quot;wrote&quot;.</source>
        <comment>question 17: writed</comment>
        <translation>До «write» не додають -ed: його минула форма — «wrote».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Have written&quot; does not go with &quot;yesterday&quot;; for a finished time we say &quot;wrote&quot;.</source>
        <comment>question 17: have written</comment>
        <translation>«Have written» не вживається з «yesterday»; про завершений час у минулому кажемо «wrote».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Write&quot; is the present, but &quot;yesterday&quot; is in the past.</source>
        <comment>question 17: write</comment>
        <translation>«Write» — теперішній час, а «yesterday» — це минуле.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Written&quot; cannot be the verb alone; it needs a helping verb such as &quot;have&quot;.</source>
        <comment>question 17: written</comment>
        <translation>«Written» не може сам бути присудком: йому потрібне допоміжне дієслово, як-от «have».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;More&quot; is for long adjectives (&quot;more expensive&quot;), not for short ones like &quot;small&quot;.</source>
        <comment>question 18: more small</comment>
        <translation>«More» — для довгих прикметників («more expensive»), а не для коротких, як-от «small».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never use &quot;more&quot; and -er together.</source>
        <comment>question 18: more smaller</comment>
        <translation>Ніколи не вживайте «more» і -er разом.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Smallest&quot; goes with &quot;the&quot; (&quot;the smallest room&quot;), not with &quot;than&quot;.</source>
        <comment>question 18: smallest</comment>
        <translation>«Smallest» вживається з «the» («the smallest room»), а не з «than».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We don&apos;t add -est to &quot;good&quot;: we say good, better, best.</source>
        <comment>question 19: the goodest</comment>
        <translation>До «good» не додають -est: кажемо good, better, best.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Best&quot; needs &quot;the&quot; here; without &quot;the&quot;, it needs a word like &quot;my&quot;: &quot;my best friend&quot;.</source>
        <comment>question 19: best</comment>
        <translation>Тут перед «best» потрібне «the»; без «the» перед ним має стояти слово на зразок «my»: «my best friend».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Most&quot; is for long adjectives (&quot;the most expensive&quot;), not for &quot;good&quot;.</source>
        <comment>question 19: the most good</comment>
        <translation>«Most» — для довгих прикметників («the most expensive»), а не для «good».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong word order: &quot;always&quot; goes before the verb, not after it.</source>
        <comment>question 20: drinks always</comment>
        <translation>Неправильний порядок слів: «always» ставиться перед дієсловом, а не після нього.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;My father&quot; is &quot;he&quot;, so the verb needs -s.</source>
        <comment>question 20: always drink</comment>
        <translation>«My father» — це «he», тому дієслову потрібне -s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;How much&quot; is for things we cannot count (&quot;How much milk?&quot;); brothers can be counted.</source>
        <comment>question 21: much</comment>
        <translation>«How much» — для того, що не можна порахувати («How much milk?»), а братів порахувати можна.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We never use &quot;lot&quot; after &quot;how&quot;.</source>
        <comment>question 21: lot</comment>
        <translation>Після «how» ніколи не вживаємо «lot».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We don&apos;t say &quot;is liking&quot;, and for &quot;I believe&quot; we say &quot;I think&quot;, not &quot;I&apos;m thinking&quot;.</source>
        <comment>question 22: am thinking, is liking</comment>
        <translation>Не кажуть «is liking», а в значенні «I believe» («я вважаю») кажуть «I think», а не «I&apos;m thinking».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We say &quot;she likes&quot;, not &quot;she is liking&quot;: &quot;like&quot; does not take &quot;is&quot; + -ing.</source>
        <comment>question 22: think, is liking</comment>
        <translation>Кажемо «she likes», а не «she is liking»: «like» не вживається з «is» + -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;I&apos;m thinking&quot; means the thinking is going on now; for &quot;I believe&quot;, we say &quot;I think&quot;.</source>
        <comment>question 22: am thinking, likes</comment>
        <translation>«I&apos;m thinking» означає, що людина обмірковує щось саме зараз; у значенні «I believe» («я вважаю») кажемо «I think».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Do&quot; is for I, you, we and they, and after &quot;do&quot; the verb has no -s.</source>
        <comment>question 23: Do, lives</comment>
        <translation>«Do» — для I, you, we і they, і після «do» дієслово вживається без -s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The -s is already on &quot;does&quot;, so the verb has no -s.</source>
        <comment>question 23: Does, lives</comment>
        <translation>Закінчення -s уже є в «does», тому дієслово вживається без -s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is&quot; does not make questions with other verbs like &quot;live&quot;.</source>
        <comment>question 23: Is,live</comment>
        <translation>«Is» не утворює запитань з іншими дієсловами, як-от «live».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Have&quot; for owning things does not take &quot;is&quot; + -ing.</source>
        <comment>question 24: is having</comment>
        <translation>«Have» у значенні «мати, володіти» не вживається з «is» + -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Have got&quot; is for I, you, we and they, but &quot;my cousin&quot; is he or she.</source>
        <comment>question 24: have got</comment>
        <translation>«Have got» — для I, you, we і they, а «my cousin» — це he або she.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Your&quot; needs a noun after it: &quot;This is your pen.&quot;</source>
        <comment>question 25: your</comment>
        <translation>Після «your» потрібен іменник: «This is your pen.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;You&quot; does not show who owns something.</source>
        <comment>question 25: you</comment>
        <translation>«You» не показує, кому щось належить.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Can&quot; never takes &quot;don&apos;t&quot;.</source>
        <comment>question 26: don&apos;t can</comment>
        <translation>З «can» ніколи не вживають «don&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Not&quot; goes after &quot;can&quot;, not before it: &quot;cannot&quot;.</source>
        <comment>question 26: not can</comment>
        <translation>«Not» ставлять після «can», а не перед ним: «cannot».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;must&quot;, use the verb without &quot;to&quot;: &quot;must wear&quot;.</source>
        <comment>question 27: must to</comment>
        <translation>Після «must» дієслово стоїть без «to»: «must wear».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Has to&quot; is only for he, she and it, not for &quot;you&quot;.</source>
        <comment>question 27: has to</comment>
        <translation>«Has to» — тільки для he, she та it, а не для «you».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;This&quot; is for one thing, but &quot;shoes&quot; is plural.</source>
        <comment>question 28: This</comment>
        <translation>«This» — для одного предмета, а «shoes» — множина.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;That&quot; is for one thing, but &quot;shoes&quot; is plural.</source>
        <comment>question 28: That</comment>
        <translation>«That» — для одного предмета, а «shoes» — множина.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a question, &quot;are&quot; comes before &quot;you&quot;.</source>
        <comment>question 29: you are doing</comment>
        <translation>У запитанні «are» стоїть перед «you».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;What do you do?&quot; asks about someone&apos;s job, not about this evening.</source>
        <comment>question 29: do you do</comment>
        <translation>«What do you do?» — це запитання про роботу людини, а не про сьогоднішній вечір.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;I like swim&quot; is not English: we say &quot;to swim&quot; or &quot;swimming&quot;.</source>
        <comment>question 30: swim</comment>
        <translation>«I like swim» англійською не кажуть: треба «to swim» або «swimming».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;like&quot;, the verb never takes -s.</source>
        <comment>question 30: swims</comment>
        <translation>Після «like» дієслово ніколи не має закінчення -s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Swam&quot; is the past; it does not follow &quot;like&quot;.</source>
        <comment>question 30: swam</comment>
        <translation>«Swam» — минулий час; після «like» ця форма не стоїть.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Both of them&quot; takes &quot;are&quot;, not &quot;is&quot;.</source>
        <comment>question 31: both</comment>
        <translation>З «both of them» вживають «are», а не «is».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;No&quot; cannot go before &quot;of&quot;: we say &quot;none of them&quot;.</source>
        <comment>question 31: no</comment>
        <translation>«No» не ставлять перед «of»: кажуть «none of them».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Any of them is married&quot; does not mean &quot;not one of the two&quot;.</source>
        <comment>question 31: any</comment>
        <translation>«Any of them is married» не означає «жоден із двох».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We say &quot;good at&quot; something, but not &quot;interested at&quot;.</source>
        <comment>question 32: at</comment>
        <translation>Кажуть «good at», але не «interested at».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Interested&quot; is never followed by &quot;for&quot;.</source>
        <comment>question 32: for</comment>
        <translation>Після «interested» ніколи не вживають «for».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We say &quot;keen on&quot; something, but not &quot;interested on&quot;.</source>
        <comment>question 32: on</comment>
        <translation>Кажуть «keen on», але не «interested on».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Am watching&quot; is the present, but the story is in the past (&quot;knocked&quot;).</source>
        <comment>question 33: am watching, knocked</comment>
        <translation>«Am watching» — теперішній час, а розповідь іде про минуле («knocked»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Knocks&quot; is the present, but the story is in the past (&quot;was watching&quot;).</source>
        <comment>question 33: was watching, knocks</comment>
        <translation>«Knocks» — теперішній час, а розповідь іде про минуле («was watching»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Watching&quot; needs &quot;was&quot; before it.</source>
        <comment>question 33: watching, knocked</comment>
        <translation>Перед «watching» потрібно «was».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Still&quot; is for something that goes on; it does not end a question like this.</source>
        <comment>question 34: still</comment>
        <translation>«Still» — про те, що досі триває; ним не закінчують таке запитання.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Ago&quot; needs a time before it and the past simple: &quot;I saw it two days ago.&quot;</source>
        <comment>question 34: ago</comment>
        <translation>Перед «ago» потрібно вказати час, і з ним вживають Past Simple: «I saw it two days ago.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Just&quot; goes before the past participle: &quot;I&apos;ve just seen it.&quot;</source>
        <comment>question 34: just</comment>
        <translation>«Just» ставлять перед дієприкметником минулого часу (третьою формою дієслова): «I&apos;ve just seen it.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Am&quot; cannot go before &quot;carry&quot; alone; for an offer made now, we say &quot;I&apos;ll carry it&quot;.</source>
        <comment>question 35: am</comment>
        <translation>«Am» не може стояти перед інфінітивом без частки to («carry»); коли пропонують допомогу саме зараз, кажуть «I&apos;ll carry it».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Going to&quot; needs &quot;am&quot; (&quot;I&apos;m going to&quot;), and it is for plans made before.</source>
        <comment>question 35: going to</comment>
        <translation>Перед «going to» потрібно «am» («I&apos;m going to»), і так кажуть про плани, складені заздалегідь.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Am carrying&quot; is for plans or actions in progress, not for an offer made now.</source>
        <comment>question 35: am carrying</comment>
        <translation>«Am carrying» — для планів або дій, що вже відбуваються, а не для пропозиції, зробленої просто зараз.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;if&quot;, do not use &quot;will&quot; for the future.</source>
        <comment>question 36: will rain</comment>
        <translation>Після «if» не вживайте «will» для майбутнього, хоча українською тут майбутній час.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Rained&quot; is the past, but this is about tomorrow.</source>
        <comment>question 36: rained</comment>
        <translation>«Rained» — минулий час, а йдеться про завтра.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;It&quot; needs the -s form of the verb.</source>
        <comment>question 36: rain</comment>
        <translation>З «it» потрібна форма дієслова на -s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With &quot;would&quot; in the other part, the &quot;if&quot; part needs a past form.</source>
        <comment>question 37: am, would take</comment>
        <translation>Якщо в іншій частині стоїть «would», то в частині з «if» потрібна форма минулого часу.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;If I were&quot; is not real, so the other part needs &quot;would&quot;, not &quot;will&quot;.</source>
        <comment>question 37: were, will take</comment>
        <translation>«If I were» — нереальна ситуація, тому в іншій частині потрібно «would», а не «will».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We don&apos;t use &quot;would&quot; after &quot;if&quot; here.</source>
        <comment>question 37: would be, would take</comment>
        <translation>Тут після «if» не вживають «would», хоча українською «б» є в обох частинах («якби я був на вашому місці, я б...»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;English speaks&quot; would mean that English itself speaks.</source>
        <comment>question 38: speaks</comment>
        <translation>«English speaks» означало б, що англійська мова сама розмовляє.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is speaking&quot; would mean that English itself is speaking.</source>
        <comment>question 38: is speaking</comment>
        <translation>«Is speaking» означало б, що англійська мова сама зараз розмовляє.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Spoken&quot; needs &quot;is&quot; before it.</source>
        <comment>question 38: spoken</comment>
        <translation>Перед «spoken» потрібно «is».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;I cut me&quot; is wrong: &quot;I&quot; and the object are the same person.</source>
        <comment>question 39: me</comment>
        <translation>«I cut me» — неправильно: «I» і додаток — та сама людина.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;My&quot; needs a noun after it: &quot;I cut my finger.&quot;</source>
        <comment>question 39: my</comment>
        <translation>Після «my» потрібен іменник: «I cut my finger.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Herself&quot; is for a woman or girl (&quot;she&quot;), not for &quot;I&quot;.</source>
        <comment>question 39: herself</comment>
        <translation>«Herself» — для жінки чи дівчинки («she»), а не для «I».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Which&quot; is for things and animals, not for people like &quot;the woman&quot;.</source>
        <comment>question 40: which</comment>
        <translation>«Which» — для предметів і тварин, а не для людей, як-от «the woman», хоча українською в обох випадках кажуть «який».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;What&quot; cannot follow a noun to start a relative clause.</source>
        <comment>question 40: what</comment>
        <translation>«What» не може стояти після іменника й починати означальне підрядне речення.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Started rain&quot; is not English: the second verb needs &quot;to&quot; or -ing.</source>
        <comment>question 41: rain</comment>
        <translation>«Started rain» англійською не кажуть: другому дієслову потрібне «to» або -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;started&quot;, the second verb is never in the past.</source>
        <comment>question 41: rained</comment>
        <translation>Після «started» друге дієслово ніколи не стоїть у минулому часі.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;She&apos;s been to the shops&quot; means she went and came back, but she isn&apos;t here.</source>
        <comment>question 42: been</comment>
        <translation>«She&apos;s been to the shops» означає, що вона сходила туди й повернулася, а її тут немає.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;she&apos;s&quot; (= she has), we need the past participle, not &quot;go&quot;.</source>
        <comment>question 42: go</comment>
        <translation>Після «she&apos;s» (= she has) потрібен дієприкметник минулого часу (третя форма дієслова), а не «go».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Went&quot; is the past simple; it cannot follow &quot;she&apos;s&quot; (= she has).</source>
        <comment>question 42: went</comment>
        <translation>«Went» — це Past Simple; ця форма не може стояти після «she&apos;s» (= she has).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The negative of &quot;have to&quot; uses &quot;don&apos;t&quot;, not &quot;haven&apos;t&quot;.</source>
        <comment>question 43: haven&apos;t to</comment>
        <translation>Заперечення від «have to» утворюють із «don&apos;t», а не з «haven&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Mustn&apos;t&quot; means &quot;it is not allowed&quot;, but here paying is only not necessary.</source>
        <comment>question 43: mustn&apos;t</comment>
        <translation>«Mustn&apos;t» означає «не можна», а тут платити просто не потрібно.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Must&quot; is never used with &quot;don&apos;t&quot;.</source>
        <comment>question 43: don&apos;t must</comment>
        <translation>«Must» ніколи не вживають із «don&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From a time in the past up to now, we use &quot;have lived&quot;, not &quot;am living&quot;.</source>
        <comment>question 44: I am living here since 2018.</comment>
        <translation>Про період від моменту в минулому до теперішнього кажуть «have lived», а не «am living», хоча українською — «живу».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;I live&quot; is the present, but five years up to now needs the present perfect.</source>
        <comment>question 44: I live here for five years.</comment>
        <translation>«I live» — теперішній час, а для п’яти років, які тривають аж дотепер, потрібен Present Perfect.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Since&quot; goes with a point in time (&quot;since 2018&quot;); a period takes &quot;for&quot;.</source>
        <comment>question 44: I have lived here since five years.</comment>
        <translation>«Since» вживають із моментом часу («since 2018»), а з періодом — «for».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Use to&quot; is only correct after &quot;did&quot; or &quot;didn&apos;t&quot;: &quot;I didn&apos;t use to play.&quot;</source>
        <comment>question 45: use to</comment>
        <translation>«Use to» правильне тільки після «did» або «didn&apos;t»: «I didn&apos;t use to play.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;I was used to it&quot; means it was normal for me, not strange; it needs a noun or -ing.</source>
        <comment>question 45: was used to</comment>
        <translation>«I was used to it» означає «це було для мене звичним, не дивним»; після «was used to» потрібен іменник або форма на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Am&quot; is the present, but this is about when you were a child.</source>
        <comment>question 45: am used to</comment>
        <translation>«Am» — теперішній час, а йдеться про той час, коли ви були дитиною.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Too&quot; comes before the adjective: &quot;too young to drive&quot;.</source>
        <comment>question 46: too</comment>
        <translation>«Too» стоїть перед прикметником: «too young to drive».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Very&quot; does not make a pattern with &quot;to&quot; + verb.</source>
        <comment>question 46: very</comment>
        <translation>«Very» не утворює конструкції з «to» + дієслово.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So&quot; goes before the adjective, and it is followed by &quot;that&quot;, not &quot;to&quot;.</source>
        <comment>question 46: so</comment>
        <translation>«So» стоїть перед прикметником, і після нього йде «that», а не «to».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Don&apos;t you&quot; is negative, but a negative sentence takes a positive tag.</source>
        <comment>question 47: don&apos;t you</comment>
        <translation>«Don&apos;t you» — заперечення, а після заперечного речення розділове запитання (question tag) має бути стверджувальним.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sentence uses &quot;do&quot; (&quot;don&apos;t eat&quot;), not &quot;be&quot;, so the tag cannot use &quot;are&quot;.</source>
        <comment>question 47: are you</comment>
        <translation>У реченні є «do» («don&apos;t eat»), а не «be», тому в розділовому запитанні (question tag) не може бути «are».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tag must use &quot;do&quot;, not &quot;be&quot;, and it must be positive after &quot;don&apos;t&quot;.</source>
        <comment>question 47: aren&apos;t you</comment>
        <translation>Розділове запитання (question tag) має бути з «do», а не з «be», і після «don&apos;t» воно має бути стверджувальним.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Than&quot; goes with forms like &quot;taller&quot;: &quot;taller than me&quot;.</source>
        <comment>question 48: than</comment>
        <translation>«Than» вживають із формами на кшталт «taller»: «taller than me».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;As tall like me&quot; is wrong: &quot;like&quot; does not follow &quot;as&quot; + adjective.</source>
        <comment>question 48: like</comment>
        <translation>«As tall like me» — неправильно: «like» не ставлять після «as» + прикметник.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;as tall&quot;, the second word is never &quot;so&quot;.</source>
        <comment>question 48: so</comment>
        <translation>Після «as tall» другим словом ніколи не буває «so».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Say&quot; is not followed by the person: &quot;He said that...&quot; or &quot;He said to me...&quot;.</source>
        <comment>question 49: said</comment>
        <translation>Після «say» не ставлять людину, хоча українською кажемо «сказав мені»: правильно «He said that...» або «He said to me...»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Speak&quot; is not followed by &quot;me that&quot;: &quot;He spoke to me about it.&quot;</source>
        <comment>question 49: spoke</comment>
        <translation>Після «speak» не ставлять «me that»: «He spoke to me about it.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Ask&quot; is for questions and requests, not for giving information.</source>
        <comment>question 49: asked</comment>
        <translation>«Ask» — для запитань і прохань, а не для того, щоб повідомити інформацію.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Despite&quot; needs a noun (&quot;Despite the rain&quot;), not &quot;it was raining&quot;.</source>
        <comment>question 50: Despite</comment>
        <translation>Після «Despite» потрібен іменник («Despite the rain»), а не «it was raining».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;But&quot; joins two parts in the middle; it cannot start the first part like this.</source>
        <comment>question 50: But</comment>
        <translation>«But» з’єднує дві частини посередині; ним не можна так почати першу частину.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;However&quot; starts a new sentence after a full stop: &quot;It was raining. However, ...&quot;</source>
        <comment>question 50: However</comment>
        <translation>«However» починає нове речення після крапки: «It was raining. However, ...»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Has left&quot; is the present perfect, but this is a story in the past (&quot;arrived&quot;).</source>
        <comment>question 51: has already</comment>
        <translation>«Has left» — це Present Perfect, а тут розповідь про минуле («arrived»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Was left&quot; is passive: it means someone left the train somewhere.</source>
        <comment>question 51: was already</comment>
        <translation>«Was left» — це пасивний стан: воно означає, що хтось десь залишив потяг.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Have&quot; does not go with &quot;the train&quot; (= it), and the story is in the past.</source>
        <comment>question 51: have already</comment>
        <translation>«Have» не вживається з «the train» (= it), і розповідь іде про минуле.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Few&quot; means &quot;not many&quot; and is for things we can count; milk is uncountable.</source>
        <comment>question 52: few</comment>
        <translation>«Few» означає «мало» (= not many) і вживається з тим, що можна порахувати, а молоко — незлічуване.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Many&quot; is for plural nouns we can count (&quot;many eggs&quot;), not for milk.</source>
        <comment>question 52: many</comment>
        <translation>«Many» — для злічуваних іменників у множині («many eggs»), а не для молока.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;A few&quot; is for plural nouns (&quot;a few biscuits&quot;); milk is uncountable.</source>
        <comment>question 52: a few</comment>
        <translation>«A few» — для іменників у множині («a few biscuits»), а молоко — незлічуване.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We say &quot;go to school&quot;, but &quot;go home&quot;: &quot;home&quot; does not take &quot;to&quot;.</source>
        <comment>question 53: to</comment>
        <translation>Кажуть «go to school», але «go home»: перед «home» не ставлять «to».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;At home&quot; is for where someone is (&quot;I&apos;m at home&quot;), not for going there.</source>
        <comment>question 53: at</comment>
        <translation>«At home» — про те, де людина перебуває («I&apos;m at home»), а не про рух туди.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We do not use &quot;in&quot; before &quot;home&quot; after &quot;go&quot;.</source>
        <comment>question 53: in</comment>
        <translation>Після «go» перед «home» не вживають «in».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Try on it&quot; is wrong: a pronoun like &quot;it&quot; does not go after &quot;on&quot; here.</source>
        <comment>question 54: on it</comment>
        <translation>«Try on it» — неправильно: займенник, як-от «it», тут не ставлять після «on».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Try on&quot; needs an object here: &quot;try it on&quot;.</source>
        <comment>question 54: on</comment>
        <translation>Тут у «try on» має бути додаток: «try it on».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We try clothes on, not in.</source>
        <comment>question 54: it in</comment>
        <translation>Приміряти одяг — це «try on», а не «try in».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When &quot;who&quot; is the subject, we don&apos;t use &quot;did&quot;, and &quot;did&quot; never takes &quot;made&quot;.</source>
        <comment>question 55: did made</comment>
        <translation>Коли «who» — підмет, «did» не вживають, і після «did» ніколи не буває «made».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cake is already made, so the verb must be in the past.</source>
        <comment>question 55: make</comment>
        <translation>Торт уже зробили, тому дієслово має бути в минулому часі.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Making&quot; needs &quot;is&quot; or &quot;was&quot;, and the cake is already finished: it&apos;s delicious.</source>
        <comment>question 55: making</comment>
        <translation>Перед «making» потрібне «is» або «was», а торт уже готовий: «It&apos;s delicious.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is it&quot; is question word order, but after &quot;can you tell me&quot; we use statement order.</source>
        <comment>question 56: is it</comment>
        <translation>«Is it» — порядок слів запитання, а після «can you tell me» потрібен порядок слів стверджувального речення.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The clause needs a verb after &quot;it&quot;.</source>
        <comment>question 56: it</comment>
        <translation>У підрядному реченні після «it» потрібне дієслово.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The clause needs a subject before &quot;is&quot;.</source>
        <comment>question 56: is</comment>
        <translation>У підрядному реченні перед «is» потрібен підмет.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So&quot; goes before an adjective alone (&quot;so good that&quot;), not before &quot;a&quot; + noun.</source>
        <comment>question 57: so</comment>
        <translation>«So» ставлять перед прикметником без іменника («so good that»), а не перед «a» + іменник.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Too&quot; means &quot;more than is good&quot;; it does not go with &quot;that&quot; to show a result.</source>
        <comment>question 57: too</comment>
        <translation>«Too» означає «занадто», тобто більше, ніж слід; воно не вживається з «that», щоб показати результат.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Very&quot; does not go with &quot;that&quot; to show a result.</source>
        <comment>question 57: very</comment>
        <translation>«Very» не вживається з «that», щоб показати результат.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Good&quot; is an adjective, so it cannot describe the verb &quot;speaks&quot;.</source>
        <comment>question 58: good</comment>
        <translation>«Good» — прикметник, тому воно не може описувати дієслово «speaks».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Goodly&quot; is an old adjective (&quot;a goodly sum&quot;), not the adverb of &quot;good&quot;.</source>
        <comment>question 58: goodly</comment>
        <translation>«Goodly» — застарілий прикметник («a goodly sum»), а не прислівник від «good».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Better&quot; is a comparative, and &quot;very&quot; does not go before a comparative.</source>
        <comment>question 58: better</comment>
        <translation>«Better» — вищий ступінь порівняння, а «very» перед вищим ступенем не ставлять.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;might&quot;, use the verb without &quot;to&quot;.</source>
        <comment>question 59: might to</comment>
        <translation>Після «might» ставте дієслово без «to».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Might&quot; is not used after &quot;is&quot;; it is a verb of its own.</source>
        <comment>question 59: is might</comment>
        <translation>«Might» не вживають після «is»: воно саме є дієсловом.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modal verbs like &quot;might&quot; never add -s, not even with &quot;it&quot;.</source>
        <comment>question 59: mights</comment>
        <translation>Модальні дієслова, як-от «might», ніколи не мають закінчення -s, навіть з «it».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Bore&quot; is a verb or a noun (&quot;He&apos;s a bore&quot;), not an adjective.</source>
        <comment>question 60: bore</comment>
        <translation>«Bore» — дієслово або іменник («He&apos;s a bore»), а не прикметник.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Boredom&quot; is a noun, the name of the feeling; after &quot;so&quot; we need an adjective.</source>
        <comment>question 60: boredom</comment>
        <translation>«Boredom» — іменник, назва почуття; після «so» потрібен прикметник.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Bored&quot; is how a person feels (&quot;I was bored&quot;), not what the film was like.</source>
        <comment>question 60: bored</comment>
        <translation>«Bored» — про те, що відчуває людина («I was bored»), а не про те, яким був фільм.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The present continuous does not go with &quot;since 2019&quot;.</source>
        <comment>question 61: is living</comment>
        <translation>Present Continuous не поєднується з «since 2019».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The present simple does not go with &quot;since 2019&quot;.</source>
        <comment>question 61: lives</comment>
        <translation>Present Simple не поєднується з «since 2019», хоча українською кажемо «живе з 2019 року».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Was being&quot; goes with &quot;silly&quot; or &quot;repaired&quot;, never with an -ing verb like &quot;crying&quot;.</source>
        <comment>question 62: was being</comment>
        <translation>«Was being» вживається з «silly» чи «repaired», але ніколи — з дієсловом на -ing, як-от «crying».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Has been&quot; is the present perfect and does not fit the past &quot;were&quot;.</source>
        <comment>question 62: has been</comment>
        <translation>«Has been» — це Present Perfect, і воно не пасує до минулого часу «were».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Had finished&quot; is for the past, but &quot;by the time you get here&quot; is in the future.</source>
        <comment>question 63: had finished</comment>
        <translation>«Had finished» — про минуле, а «by the time you get here» — про майбутнє.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Have finished&quot; is about now, not about a time in the future.</source>
        <comment>question 63: have finished</comment>
        <translation>«Have finished» — про теперішнє, а не про момент у майбутньому.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The verbs are the wrong way round: &quot;will&quot; belongs with &quot;call&quot;.</source>
        <comment>question 64: call, will get</comment>
        <translation>Дієслова переставлено: «will» має стояти з «call».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not use &quot;will&quot; after &quot;as soon as&quot;.</source>
        <comment>question 64: will call, will get</comment>
        <translation>Не вживайте «will» після «as soon as».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;as soon as&quot;, use a present tense for the future, not &quot;will get&quot;.</source>
        <comment>question 64: are calling, will get</comment>
        <translation>Після «as soon as» для майбутнього вживайте теперішній час, а не «will get».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An unreal past after &quot;if&quot; needs the past perfect (&quot;had left&quot;), not &quot;have&quot;.</source>
        <comment>question 65: have, wouldn&apos;t</comment>
        <translation>Для нереального минулого після «if» потрібен Past Perfect («had left»), а не «have».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Would have&quot; is not used after &quot;if&quot; in this pattern.</source>
        <comment>question 65: would have, wouldn&apos;t</comment>
        <translation>У цій конструкції «would have» не вживають після «if».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Didn&apos;t have missed&quot; is not a correct form; the result needs &quot;would&quot;.</source>
        <comment>question 65: had, didn&apos;t</comment>
        <translation>«Didn&apos;t have missed» — неправильна форма; у частині з результатом потрібне «would».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Lie&quot; is the present simple, but &quot;this time tomorrow&quot; is in the future.</source>
        <comment>question 66: lie</comment>
        <translation>«Lie» — це Present Simple, а «this time tomorrow» — про майбутнє.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Will lie&quot; is one future action, not one in progress at that time.</source>
        <comment>question 66: will lie</comment>
        <translation>«Will lie» — одна дія в майбутньому, а не дія, яка триватиме в той момент.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Would lie&quot; is for imagined situations, not for a real future.</source>
        <comment>question 66: would lie</comment>
        <translation>«Would lie» — для уявних ситуацій, а не для реального майбутнього.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a comma, &quot;that&quot; cannot start a clause about the idea before it.</source>
        <comment>question 67: that</comment>
        <translation>Після коми «that» не може починати підрядне речення про попередню думку.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;What&quot; means &quot;the thing that&quot;; it cannot refer back to the words before it.</source>
        <comment>question 67: what</comment>
        <translation>«What» означає «the thing that» (те, що); воно не може відсилати до слів перед ним.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Was the station&quot; keeps the word order of a question, which is wrong here.</source>
        <comment>question 68: was the station</comment>
        <translation>«Was the station» зберігає порядок слів запитання, а тут він неправильний.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is the station&quot; keeps question word order; after &quot;asked me where&quot;, use statement order.</source>
        <comment>question 68: is the station</comment>
        <translation>«Is the station» зберігає порядок слів запитання; після «asked me where» потрібен порядок слів стверджувального речення.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Who&apos;s&quot; means &quot;who is&quot; or &quot;who has&quot;; it does not show possession.</source>
        <comment>question 69: who&apos;s</comment>
        <translation>«Who&apos;s» означає «who is» або «who has»; належності воно не виражає.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Who&quot; cannot show that the car belonged to the man.</source>
        <comment>question 69: who</comment>
        <translation>«Who» не може показати, що машина належала цьому чоловікові.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;That&quot; cannot show possession.</source>
        <comment>question 69: that</comment>
        <translation>«That» не може виражати належність.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Use to&quot;, without -d, is only correct after &quot;did&quot; or &quot;didn&apos;t&quot;.</source>
        <comment>question 70: use to</comment>
        <translation>«Use to» без -d правильне лише після «did» або «didn&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Drove&quot; is the past simple; after a preposition we need a noun or an -ing form.</source>
        <comment>question 71: drove</comment>
        <translation>«Drove» — це Past Simple, а після прийменника потрібен іменник або форма на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Drive&quot; is a common mistake: this &quot;to&quot; is a preposition, not part of the verb.</source>
        <comment>question 71: drive</comment>
        <translation>«Drive» — часта помилка: тут «to» — прийменник, а не частина дієслова.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Remember + -ing&quot; is for remembering something you did in the past.</source>
        <comment>question 72: turning</comment>
        <translation>«Remember + -ing» — це пам’ятати те, що ви зробили в минулому.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;remember&quot;, the verb needs &quot;to&quot; or -ing, not the base form alone.</source>
        <comment>question 72: turn</comment>
        <translation>Після «remember» дієслово має бути з «to» або з -ing, а не просто інфінітивом без частки to.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;didn&apos;t&quot;, &quot;have&quot; is a main verb (&quot;didn&apos;t have a car&quot;), so &quot;been&quot; cannot follow.</source>
        <comment>question 73: didn&apos;t</comment>
        <translation>Після «didn&apos;t» дієслово «have» є смисловим («didn&apos;t have a car»), тому після нього не може стояти «been».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Wasn&apos;t&quot; is a past form of &quot;be&quot; (&quot;wasn&apos;t at the party&quot;); it cannot take &quot;have been&quot;.</source>
        <comment>question 73: wasn&apos;t</comment>
        <translation>«Wasn&apos;t» — форма минулого часу дієслова «be» («wasn&apos;t at the party»); після неї не може стояти «have been».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Mustn&apos;t&quot; means that something is not allowed, not that it was unnecessary.</source>
        <comment>question 74: mustn&apos;t have</comment>
        <translation>«Mustn&apos;t» означає, що щось заборонено, а не те, що в цьому не було потреби.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Didn&apos;t have brought&quot; is not a correct form; we say &quot;didn&apos;t have to bring&quot;.</source>
        <comment>question 74: didn&apos;t have</comment>
        <translation>«Didn&apos;t have brought» — неправильна форма; кажуть «didn&apos;t have to bring».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;I wish&quot;, a present situation takes a past form, not the present &quot;know&quot;.</source>
        <comment>question 75: know</comment>
        <translation>Після «I wish» ситуацію в теперішньому виражають формою минулого часу, а не теперішнім «know».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We do not use &quot;would&quot; after &quot;I wish I&quot; for a state like &quot;know&quot;.</source>
        <comment>question 75: would know</comment>
        <translation>Після «I wish I» не вживають «would» з дієсловом стану, таким як «know».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Little&quot; is for uncountable nouns and means &quot;not much&quot;; friends can be counted.</source>
        <comment>question 76: little</comment>
        <translation>«Little» вживається з незлічуваними іменниками й означає «not much» (мало), а друзів можна порахувати.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Few&quot; means &quot;not many&quot;, which does not fit &quot;I&apos;m never lonely&quot;.</source>
        <comment>question 76: few</comment>
        <translation>«Few» означає «not many» (мало), а це не пасує до «I&apos;m never lonely».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;A little&quot; is for uncountable nouns, but &quot;friends&quot; is a plural countable noun.</source>
        <comment>question 76: a little</comment>
        <translation>«A little» вживається з незлічуваними іменниками, а «friends» — злічуваний іменник у множині.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Most&quot; and &quot;best&quot; are superlatives, but this pattern needs comparatives.</source>
        <comment>question 77: most, best</comment>
        <translation>«Most» і «best» — це найвищий ступінь порівняння, а в цій конструкції потрібен вищий.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;More better&quot; uses two comparatives together, which is always wrong.</source>
        <comment>question 77: more, more better</comment>
        <translation>«More better» поєднує дві форми вищого ступеня, а так завжди неправильно.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Look after&quot; needs an object here: look after someone.</source>
        <comment>question 78: after</comment>
        <translation>Тут дієслову «look after» потрібен додаток: «look after someone».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Look her after&quot; splits a phrasal verb that cannot be split.</source>
        <comment>question 78: her after</comment>
        <translation>«Look her after» розриває фразове дієслово, яке розривати не можна.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Built in 1975&quot; is a finished past time, so it needs &quot;was&quot;, not &quot;is&quot;.</source>
        <comment>question 79: is, has been</comment>
        <translation>«Built in 1975» — це завершений час у минулому, тому потрібна форма «was», а не «is».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The wrong way round: &quot;in 1975&quot; needs &quot;was&quot;, and &quot;since then&quot; needs &quot;has been&quot;.</source>
        <comment>question 79: has been, was</comment>
        <translation>Усе навпаки: з «in 1975» потрібна форма «was», а з «since then» — «has been».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Since then&quot; means up to now, so it needs the present perfect, not &quot;was&quot;.</source>
        <comment>question 79: was,was</comment>
        <translation>«Since then» означає «відтоді й дотепер», тому потрібен Present Perfect, а не «was».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Made&quot; + object takes the base verb and means &quot;forced&quot;: &quot;made him wait&quot;.</source>
        <comment>question 80: made</comment>
        <translation>Після «made» + додаток уживається інфінітив без частки to, і це означає «змусив»: «made him wait».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Did&quot; is not used in this pattern with an object and a past participle.</source>
        <comment>question 80: did</comment>
        <translation>«Did» не вживається в цій конструкції з додатком і дієприкметником минулого часу.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Haven&apos;t you&quot; follows a positive sentence, but &quot;never&quot; makes this one negative.</source>
        <comment>question 81: haven&apos;t</comment>
        <translation>«Haven&apos;t you» ставиться після стверджувального речення, а «never» робить це речення заперечним.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So does&quot; adds a positive statement: &quot;She eats meat, and so does he.&quot;</source>
        <comment>question 82: so</comment>
        <translation>«So does» додає стверджувальне висловлювання: «She eats meat, and so does he.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Either&quot; goes at the end of a negative clause: &quot;he doesn&apos;t either&quot;.</source>
        <comment>question 82: either</comment>
        <translation>«Either» ставиться в кінці заперечного речення: «he doesn&apos;t either».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Depend of&quot; is a common mistake; &quot;depend&quot; never takes &quot;of&quot;.</source>
        <comment>question 83: of</comment>
        <translation>«Depend of» — поширена помилка: після «depend» ніколи не вживається «of».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;All&quot; needs a plural noun: &quot;All the students passed.&quot;</source>
        <comment>question 84: All</comment>
        <translation>Після «all» потрібен іменник у множині: «All the students passed.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Whole&quot; needs &quot;the&quot; or another word before it: &quot;the whole class&quot;.</source>
        <comment>question 84: Whole</comment>
        <translation>Перед «whole» потрібен артикль «the» або інше слово: «the whole class».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Police&quot; never takes a singular verb, although it has no -s.</source>
        <comment>question 85: is</comment>
        <translation>«Police» ніколи не вживається з дієсловом в однині, хоча закінчення -s у нього немає.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So that&quot; gives a purpose, but I don&apos;t give you my number in order that you need anything.</source>
        <comment>question 86: so that</comment>
        <translation>«So that» виражає мету, але я даю вам номер не для того, щоб вам щось знадобилося.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Unless&quot; means &quot;if not&quot;: &quot;my number, if you don&apos;t need anything&quot; makes no sense.</source>
        <comment>question 86: unless</comment>
        <translation>«Unless» означає «if not»: фраза «my number, if you don&apos;t need anything» не має сенсу.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Worth&quot; is not followed by the to-infinitive.</source>
        <comment>question 87: to visit</comment>
        <translation>Після «worth» не вживається інфінітив з часткою to.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Advice&quot; is uncountable, so it has no plural with -s.</source>
        <comment>question 88: advices</comment>
        <translation>«Advice» — незлічуваний іменник (на відміну від українського «поради»), тому форми множини із закінченням -s у нього немає.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Information&quot; is uncountable, so it has no plural with -s.</source>
        <comment>question 88: informations</comment>
        <translation>«Information» — незлічуваний іменник, тому форми множини із закінченням -s у нього немає.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Very&quot; goes with an adjective&apos;s base form (&quot;very easy&quot;), not with a comparative.</source>
        <comment>question 89: very</comment>
        <translation>«Very» ставиться перед прикметником у звичайній формі («very easy»), а не перед вищим ступенем.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Except&quot; means &quot;apart from&quot;; it cannot start a condition with a subject and verb.</source>
        <comment>question 90: Except</comment>
        <translation>«Except» означає «apart from» (крім); з нього не можна почати умову, у якій є підмет і присудок.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Without&quot; needs a noun or -ing (&quot;without leaving now&quot;), not a subject and verb.</source>
        <comment>question 90: Without</comment>
        <translation>Після «without» потрібен іменник або форма на -ing («without leaving now»), а не підмет і присудок.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Nothing but&quot; means &quot;only&quot;: &quot;only cheap&quot; clashes with &quot;we paid a fortune&quot;.</source>
        <comment>question 92: nothing but</comment>
        <translation>«Nothing but» означає «only» (лише): «лише дешевий» суперечить «we paid a fortune».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;All but&quot; means &quot;almost&quot;: &quot;all but cheap&quot; is almost cheap.</source>
        <comment>question 92: all but</comment>
        <translation>«All but» означає «almost» (майже): «all but cheap» — це «майже дешевий».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This swaps the times: the condition is in the past, the result is now.</source>
        <comment>question 93: worked, would have had</comment>
        <translation>Тут часи переплутано: умова стосується минулого, а результат — теперішнього.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Would&quot; goes in the result, not after &quot;if&quot;, and a past condition needs &quot;had worked&quot;.</source>
        <comment>question 93: would work, had</comment>
        <translation>«Would» ставиться в частині з результатом, а не після «if», а для умови в минулому потрібна форма «had worked».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An unreal condition takes &quot;would&quot; in the result, not &quot;will&quot;.</source>
        <comment>question 93: had worked, will have</comment>
        <translation>За нереальної умови в частині з результатом уживається «would», а не «will».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Used to&quot; is for past habits and clashes with &quot;drives&quot; in the present.</source>
        <comment>question 94: used to</comment>
        <translation>«Used to» вживають для звичок у минулому, а це суперечить теперішньому часу «drives».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is always&quot; needs the -ing form (&quot;is always leaving&quot;), not &quot;leave&quot;.</source>
        <comment>question 94: is always</comment>
        <translation>Після «is always» потрібна форма на -ing («is always leaving»), а не «leave».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;To leave&quot; refers to now or the future, which clashes with &quot;last week&quot;.</source>
        <comment>question 95: to leave</comment>
        <translation>«To leave» стосується теперішнього або майбутнього, а це суперечить «last week».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is said&quot; is followed by a to-infinitive, not by a perfect participle.</source>
        <comment>question 95: having left</comment>
        <translation>Після «is said» уживається інфінітив з часткою to, а не перфектний дієприкметник.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A that-clause follows &quot;It is said&quot;: &quot;It is said that he left&quot;.</source>
        <comment>question 95: that he left</comment>
        <translation>Підрядне речення з «that» уживається після «It is said»: «It is said that he left».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Much more&quot; adds to a positive idea; it does not follow a negative like &quot;hardly&quot;.</source>
        <comment>question 97: much more</comment>
        <translation>«Much more» додає щось до стверджувальної думки; після заперечення на кшталт «hardly» воно не вживається.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Leave alone&quot; means &quot;do not touch&quot;; it does not link two ideas like this.</source>
        <comment>question 97: leave alone</comment>
        <translation>«Leave alone» означає «не чіпати»; таким чином дві думки воно не поєднує.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Which&quot; needs a gap in its clause, but &quot;staff can work from home&quot; is complete.</source>
        <comment>question 98: which</comment>
        <translation>У підрядному реченні з «which» має бракувати одного члена речення, а в «staff can work from home» нічого не бракує.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Thereby&quot; means &quot;as a result&quot; and cannot start a relative clause.</source>
        <comment>question 98: thereby</comment>
        <translation>«Thereby» означає «as a result» (тим самим, унаслідок цього) і не може починати означальне підрядне речення.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Than&quot; follows comparatives; this pattern is &quot;not so much A as B&quot;.</source>
        <comment>question 99: than</comment>
        <translation>«Than» ставиться після вищого ступеня порівняння, а тут конструкція «not so much A as B».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Like&quot; does not complete the pattern &quot;not so much A ... B&quot;.</source>
        <comment>question 99: like</comment>
        <translation>«Like» не завершує конструкцію «not so much A ... B».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Except for&quot; means &quot;apart from&quot; and cannot express an imagined condition.</source>
        <comment>question 100: Except for</comment>
        <translation>«Except for» означає «apart from» (крім) і не може виражати уявну умову.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Can&quot; is not used with &quot;well&quot; for how likely one particular situation is.</source>
        <comment>question 101: can</comment>
        <translation>«Can» не вживається з «well», щоб сказати, наскільки ймовірна одна конкретна ситуація.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Must&quot; expresses certainty and does not combine with &quot;well&quot; like this.</source>
        <comment>question 101: must</comment>
        <translation>«Must» виражає впевненість і так із «well» не поєднується.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Can have&quot; + past participle is not used to criticise someone.</source>
        <comment>question 102: can</comment>
        <translation>«Can have» + дієприкметник минулого часу не вживається, щоб дорікнути комусь.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Must have&quot; means &quot;I&apos;m sure you did&quot;, which clashes with &quot;I&apos;d have helped you&quot;.</source>
        <comment>question 102: must</comment>
        <translation>«Must have» означає «I&apos;m sure you did» (ви напевно це зробили), а це суперечить «I&apos;d have helped you.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Had you&quot; can start a condition, but it needs a past participle: &quot;Had you needed&quot;.</source>
        <comment>question 103: Had</comment>
        <translation>З «Had you» можна почати умову, але тоді потрібен дієприкметник минулого часу: «Had you needed».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Were you&quot; starts a condition with &quot;to&quot; + verb: &quot;Were you to need&quot;.</source>
        <comment>question 103: Were</comment>
        <translation>Умову з «Were you» будують з «to» + дієслово: «Were you to need».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without &quot;there&quot;, the clause has no subject and seems to describe the chairman.</source>
        <comment>question 104: Being</comment>
        <translation>Без «there» у звороті немає підмета, і здається, що він описує голову зборів.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a preposition such as &quot;of&quot;, use &quot;whom&quot;, not &quot;who&quot;.</source>
        <comment>question 105: who</comment>
        <translation>Після прийменника, наприклад «of», уживайте «whom», а не «who».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Them&quot; makes a second main clause inside the sentence, with no linking word.</source>
        <comment>question 105: them</comment>
        <translation>З «them» усередині речення виходить друге головне речення без сполучного слова.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is about to&quot; means &quot;very soon&quot; and does not go with &quot;next month&quot;.</source>
        <comment>question 106: is about to</comment>
        <translation>«Is about to» означає «very soon» (ось-ось) і не поєднується з «next month».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;All more&quot; leaves out &quot;the&quot;: the pattern is &quot;all the&quot; + comparative.</source>
        <comment>question 107: all more</comment>
        <translation>В «all more» пропущено «the»: конструкція — «all the» + вищий ступінь порівняння.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pattern needs a comparative (&quot;more&quot;), not a superlative (&quot;most&quot;).</source>
        <comment>question 107: all the most</comment>
        <translation>Тут потрібен вищий ступінь порівняння («more»), а не найвищий («most»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Although&quot; needs normal word order: &quot;Although he tried hard&quot;.</source>
        <comment>question 108: Although</comment>
        <translation>Після «Although» потрібен звичайний порядок слів: «Although he tried hard».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Despite&quot; is a preposition: it takes a noun or -ing, not a clause with a subject.</source>
        <comment>question 109: Despite</comment>
        <translation>«Despite» — прийменник: після нього йде іменник або форма на -ing, а не підрядне речення з підметом.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So much&quot; cannot start this kind of clause; the fixed phrase is &quot;much as&quot;.</source>
        <comment>question 109: So much</comment>
        <translation>З «So much» таке підрядне речення не починають; стійкий вираз — «much as».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;In spite&quot; needs &quot;of&quot; and then a noun or -ing, not a clause.</source>
        <comment>question 109: In spite</comment>
        <translation>Після «In spite» потрібне «of», а далі іменник або форма на -ing, а не підрядне речення.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Even&quot; alone is not a conjunction: it needs &quot;though&quot; or &quot;if&quot;.</source>
        <comment>question 109: Even</comment>
        <translation>«Even» саме по собі не сполучник: потрібне «though» або «if».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;As much&quot; lacks its second &quot;as&quot;: &quot;As much as I admire her work&quot; is English.</source>
        <comment>question 109: As much</comment>
        <translation>В «As much» бракує другого «as»: правильно «As much as I admire her work».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An unstressed &quot;have&quot; after &quot;I&quot; goes when &quot;I&quot; goes: &quot;Heard of her.&quot;</source>
        <comment>question 110: Have heard of her.</comment>
        <translation>Ненаголошене «have» після «I» випадає разом з «I»: «Heard of her.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;For&quot; + &quot;not to&quot; is never used for purpose in English.</source>
        <comment>question 111: for not to</comment>
        <translation>«For» + «not to» ніколи не виражає мету в англійській мові, хоча українською й кажуть «для того, щоб не».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So that&quot; needs a subject and verb: &quot;so that she wouldn&apos;t miss&quot;.</source>
        <comment>question 111: so that not</comment>
        <translation>Після «so that» потрібні підмет і присудок: «so that she wouldn&apos;t miss».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;I was tell&quot; is not English: &quot;was&quot; takes &quot;telling&quot; or &quot;told&quot;, not &quot;tell&quot;.</source>
        <comment>question 112: was</comment>
        <translation>«I was tell» — так англійською не кажуть: після «was» іде «telling» або «told», а не «tell».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As a helping verb, &quot;have&quot; takes a past participle (&quot;have told&quot;), not &quot;tell&quot;.</source>
        <comment>question 112: have</comment>
        <translation>Як допоміжне дієслово «have» вимагає дієприкметника минулого часу («have told»), а не «tell».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Did&quot; cannot replace &quot;be&quot;: &quot;his anger&quot; needs the verb &quot;was&quot;.</source>
        <comment>question 113: did</comment>
        <translation>«Did» не може замінити «be»: для «his anger» потрібне дієслово «was».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sentence cannot lose its verb: &quot;Such his anger&quot; has none.</source>
        <comment>question 113: - (=nothing)</comment>
        <translation>Речення не може залишитися без дієслова: у «Such his anger» його немає.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without &quot;that&quot;, &quot;he had lied to us&quot; reads as a main clause and &quot;was&quot; has no subject.</source>
        <comment>question 114: -(=nothing)</comment>
        <translation>Без «that» слова «he had lied to us» сприймаються як головне речення, і в «was» немає підмета.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Won&apos;t have&quot; + object is not followed by a to-infinitive.</source>
        <comment>question 115: to talk</comment>
        <translation>Після «won&apos;t have» + додаток не вживається інфінітив з часткою to.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A past participle would give a passive meaning (&quot;have it done&quot;), which does not fit.</source>
        <comment>question 115: talked</comment>
        <translation>Дієприкметник минулого часу надав би пасивного значення («have it done»), а воно тут не підходить.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;In order to&quot; takes a bare infinitive (&quot;in order to rent&quot;), not a gerund.</source>
        <comment>question 116: in order to</comment>
        <translation>Після «in order to» іде інфінітив без частки to («in order to rent»), а не герундій.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So as to&quot; takes a bare infinitive (&quot;so as to rent&quot;), not a gerund.</source>
        <comment>question 116: so as to</comment>
        <translation>Після «so as to» іде інфінітив без частки to («so as to rent»), а не герундій.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;No sooner did we arrive than&quot; is English, but with &quot;arrived&quot; it must be &quot;had&quot;.</source>
        <comment>question 117: did, than</comment>
        <translation>«No sooner did we arrive than» — правильно, але з «arrived» потрібне «had».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;When&quot; goes with &quot;hardly&quot; or &quot;scarcely&quot;; &quot;no sooner&quot; takes &quot;than&quot;.</source>
        <comment>question 117: had, when</comment>
        <translation>«When» поєднується з «hardly» або «scarcely», а після «no sooner» іде «than».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A past story needs &quot;had&quot;, and &quot;no sooner&quot; is followed by &quot;than&quot;, not &quot;that&quot;.</source>
        <comment>question 117: have, that</comment>
        <translation>В оповіді про минуле потрібне «had», а після «no sooner» іде «than», а не «that».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;In which&quot; needs a noun before it (&quot;a case in which&quot;), so it cannot follow &quot;similar&quot;.</source>
        <comment>question 118: in which</comment>
        <translation>Перед «in which» потрібен іменник («a case in which»), тому воно не може стояти після «similar».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;It&apos;s high time&quot; + subject, we use a past form, not &quot;will&quot;.</source>
        <comment>question 119: will get</comment>
        <translation>Після «It&apos;s high time» + підмет уживається форма минулого часу, а не «will».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The present &quot;get&quot; is wrong here: this pattern takes a past form, even though it means now.</source>
        <comment>question 119: get</comment>
        <translation>Теперішній час «get» тут неправильний: ця конструкція вимагає форми минулого часу, хоча йдеться про теперішнє.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The idea is about time, but &quot;It wasn&apos;t until ...&quot; is completed by &quot;that&quot;.</source>
        <comment>question 120: when</comment>
        <translation>За змістом ідеться про час (українською «лише коли»), але конструкцію «It wasn&apos;t until ...» завершує слово «that».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Then&quot; cannot join the two parts of &quot;It wasn&apos;t until X ... Y&quot;.</source>
        <comment>question 120: then</comment>
        <translation>«Then» не може з’єднати дві частини конструкції «It wasn&apos;t until X ... Y».</translation>
    </message>
</context>
<context>
    <name>PageOpener</name>
    <message>
        <location filename="../desktop/PageOpener.cpp" line="+99"/>
        <source>The page %1 could not be opened: the desktop&apos;s opener (xdg-open) failed, it ended with status %2.</source>
        <translation>Не вдалося відкрити сторінку %1: системна програма відкриття (xdg-open) завершилася невдало, з кодом %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page %1 could not be opened: the desktop&apos;s opener (xdg-open) failed, it crashed.</source>
        <translation>Не вдалося відкрити сторінку %1: системна програма відкриття (xdg-open) завершилася аварійно.</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>The page could not be opened because it is missing. It was looked for here:
%1</source>
        <translation>Не вдалося відкрити сторінку, бо її немає. Її шукали тут:
%1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The page %1 could not be opened: the desktop&apos;s opener (xdg-open) did not start: %2</source>
        <translation>Не вдалося відкрити сторінку %1: системна програма відкриття (xdg-open) не запустилася: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The page %1 could not be opened: no web browser or other program to open it was found.</source>
        <translation>Не вдалося відкрити сторінку %1: не знайдено ні браузера, ні іншої програми, яка могла б її відкрити.</translation>
    </message>
</context>
<context>
    <name>PracticeQuestions</name>
    <message>
        <location filename="../bank/PracticeQuestions.cpp" line="+20"/>
        <source>&quot;Artist&quot; starts with an &quot;a&quot; sound, so it takes &quot;an&quot;, not &quot;a&quot;.</source>
        <comment>new question 1.1: a</comment>
        <translation>Перший звук у «artist» — «a», тому потрібен «an», а не «a».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;The&quot; is for a person we already know about, not for saying what someone&apos;s job is.</source>
        <comment>new question 1.1: the</comment>
        <translation>«The» — для людини, про яку ми вже знаємо, а не для того, щоб сказати, ким хтось працює.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We use &quot;a&quot; or &quot;an&quot; to say what someone&apos;s job is. &quot;An&quot; goes before a word that starts with the sound of a, e, i, o or u, like &quot;artist&quot;: &quot;He&apos;s an artist.&quot;</source>
        <comment>new question 1.1</comment>
        <translation>Щоб сказати, ким працює людина, вживаємо «a» або «an». «An» ставимо перед словом, перший звук якого — a, e, i, o або u, як у «artist»: «He&apos;s an artist.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Engineer&quot; starts with an &quot;e&quot; sound, so it takes &quot;an&quot;: &quot;an engineer&quot;.</source>
        <comment>new question 1.2: a, a</comment>
        <translation>Перший звук у «engineer» — «e», тому потрібен «an»: «an engineer».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Nurse&quot; starts with an &quot;n&quot; sound, so it takes &quot;a&quot;: &quot;a nurse&quot;.</source>
        <comment>new question 1.2: an, an</comment>
        <translation>Перший звук у «nurse» — «n», тому потрібен «a»: «a nurse».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We use &quot;a&quot; or &quot;an&quot; to say what someone&apos;s job is: &quot;a nurse&quot;, &quot;an engineer&quot;.</source>
        <comment>new question 1.2: - (=nothing), - (=nothing)</comment>
        <translation>Щоб сказати, ким працює людина, вживаємо «a» або «an»: «a nurse», «an engineer». Українською кажемо «Анна — медсестра» без артикля, але англійською перед назвою професії артикль потрібен.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To say what someone&apos;s job is, use &quot;a&quot; or &quot;an&quot;. &quot;An&quot; goes before a word that starts with the sound of a, e, i, o or u, and &quot;a&quot; goes before other sounds: &quot;Anna is a nurse and her brother is an engineer.&quot;</source>
        <comment>new question 1.2</comment>
        <translation>Щоб сказати, ким працює людина, вживайте «a» або «an». «An» ставимо перед словом, перший звук якого — a, e, i, o або u, а «a» — перед іншими звуками: «Anna is a nurse and her brother is an engineer.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;The meat&quot; means some meat we already know about, but here we mean meat in general.</source>
        <comment>new question 2.1: the</comment>
        <translation>«The meat» — це певне, відоме нам м’ясо, а тут ідеться про м’ясо взагалі.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We don&apos;t say &quot;a meat&quot;: we cannot count meat.</source>
        <comment>new question 2.1: a</comment>
        <translation>Не кажуть «a meat»: м’ясо не можна порахувати.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To talk about things in general, use no article with plural nouns and with words like &quot;meat&quot; and &quot;milk&quot;: &quot;I&apos;m a vegetarian, so I don&apos;t eat meat.&quot;</source>
        <comment>new question 2.1</comment>
        <translation>Коли говоримо про щось загалом, артикль не вживаємо ні з іменниками в множині, ні зі словами на зразок «meat» і «milk»: «I&apos;m a vegetarian, so I don&apos;t eat meat.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Every&quot; goes with one thing: &quot;Every dog is...&quot;, not &quot;Every dogs are...&quot;</source>
        <comment>new question 2.2: Every</comment>
        <translation>Після «every» іменник стоїть в однині: «Every dog is...», а не «Every dogs are...»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;A&quot; is for one thing, but &quot;dogs&quot; is plural.</source>
        <comment>new question 2.2: A</comment>
        <translation>«A» — для одного предмета, а «dogs» — множина.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To talk about things in general, use a plural noun with no article: &quot;Dogs are good friends for children.&quot; &quot;All dogs&quot; is also correct.</source>
        <comment>new question 2.2</comment>
        <translation>Коли говоримо про щось загалом, вживаємо іменник у множині без артикля: «Dogs are good friends for children.» «All dogs» — теж правильно.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Tom and I&quot; means &quot;we&quot;, and &quot;is&quot; goes with he, she and it.</source>
        <comment>new question 3.1: is</comment>
        <translation>«Tom and I» означає «we», а «is» вживається з he, she і it.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Am&quot; goes only with &quot;I&quot; alone, but &quot;Tom and I&quot; means &quot;we&quot;.</source>
        <comment>new question 3.1: am</comment>
        <translation>«Am» вживається лише з «I» самим по собі, а «Tom and I» означає «we».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Be&quot; changes with the person: with &quot;Tom and I&quot; (= we), it is &quot;are&quot;.</source>
        <comment>new question 3.1: be</comment>
        <translation>«Be» змінюється залежно від особи: з «Tom and I» (= we) потрібно «are».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Tom and I&quot; is two people (= we), so the verb is &quot;are&quot;: &quot;Tom and I are good friends.&quot;</source>
        <comment>new question 3.1</comment>
        <translation>«Tom and I» — це дві людини (= we), тому дієслово «are»: «Tom and I are good friends.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An English sentence like this needs a verb: &quot;This coffee is very hot.&quot;</source>
        <comment>new question 3.2: - (=nothing)</comment>
        <translation>Українською кажемо «Ця кава дуже гаряча» без дієслова, але англійському реченню на зразок цього дієслово потрібне: «This coffee is very hot.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Are&quot; goes with you, we and they, but &quot;this coffee&quot; is one thing (= it).</source>
        <comment>new question 3.2: are</comment>
        <translation>«Are» вживається з you, we і they, а «this coffee» — одна річ (= it).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;This coffee&quot; means &quot;it&quot;, so the verb is &quot;is&quot;. English always needs the verb here: &quot;This coffee is very hot.&quot;</source>
        <comment>new question 3.2</comment>
        <translation>«This coffee» означає «it», тому дієслово «is». В англійській мові дієслово тут потрібне завжди: «This coffee is very hot.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;She&quot; comes before a verb (&quot;She is tall&quot;); before a noun like &quot;mother&quot;, use &quot;her&quot;.</source>
        <comment>new question 4.1: she</comment>
        <translation>«She» ставиться перед дієсловом («She is tall»); перед іменником, як-от «mother», вживайте «her».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Hers&quot; has no noun after it (&quot;The bag is hers&quot;); before &quot;mother&quot;, use &quot;her&quot;.</source>
        <comment>new question 4.1: hers</comment>
        <translation>Після «hers» іменника немає («The bag is hers»); перед «mother» вживайте «her».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;She&apos;s&quot; means &quot;she is&quot;: &quot;with she is mother&quot; makes no sense.</source>
        <comment>new question 4.1: she&apos;s</comment>
        <translation>«She&apos;s» означає «she is»: «with she is mother» не має сенсу.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Her&quot; shows that something belongs to a woman or girl: &quot;her mother&quot; is Anna&apos;s mother.</source>
        <comment>new question 4.1</comment>
        <translation>«Her» показує, що щось належить жінці або дівчинці: «her mother» — це мама Анни.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;They&quot; comes before a verb (&quot;They live here&quot;); before a noun like &quot;house&quot;, use &quot;their&quot;.</source>
        <comment>new question 4.2: They</comment>
        <translation>«They» ставиться перед дієсловом («They live here»); перед іменником, як-от «house», вживайте «their».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Them&quot; does not show who owns something; for my grandparents&apos; house, we say &quot;their&quot;.</source>
        <comment>new question 4.2: Them</comment>
        <translation>«Them» не показує, кому щось належить; про будинок моїх бабусі й дідуся кажемо «their».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;They&apos;re&quot; means &quot;they are&quot;: &quot;they are house&quot; makes no sense.</source>
        <comment>new question 4.2: They&apos;re</comment>
        <translation>«They&apos;re» означає «they are»: «they are house» не має сенсу.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Their&quot; shows that something belongs to two or more people: &quot;their house&quot; is my grandparents&apos; house.</source>
        <comment>new question 4.2</comment>
        <translation>«Their» показує, що щось належить двом або більше людям: «their house» — це будинок моїх бабусі й дідуся.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;There are&quot; is for two or more things, but &quot;a big park&quot; is one.</source>
        <comment>new question 5.1: are</comment>
        <translation>«There are» — для двох і більше предметів, а «a big park» — один.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To say that something is in a place, we say &quot;there is&quot;, not &quot;there has&quot;.</source>
        <comment>new question 5.1: has</comment>
        <translation>Щоб сказати, що щось десь є, кажемо «there is», а не «there has».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;there is&quot; with one thing to say that it is in a place: &quot;There is a big park near my house.&quot;</source>
        <comment>new question 5.1</comment>
        <translation>З одним предметом вживайте «there is», щоб сказати, що він десь є: «There is a big park near my house.» Українською — «Біля мого будинку є великий парк».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Shops&quot; is plural, so the question is &quot;Are there&quot;, not &quot;Is there&quot;.</source>
        <comment>new question 5.2: Is there</comment>
        <translation>«Shops» — множина, тому запитання починається з «Are there», а не з «Is there».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In a question, &quot;are&quot; comes before &quot;there&quot;: &quot;Are there any shops...?&quot;</source>
        <comment>new question 5.2: There are</comment>
        <translation>У запитанні «are» стоїть перед «there»: «Are there any shops...?»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To ask if something is in a place, we say &quot;Are there...?&quot;, not &quot;Have there...?&quot;</source>
        <comment>new question 5.2: Have there</comment>
        <translation>Щоб запитати, чи є щось десь, кажемо «Are there...?», а не «Have there...?»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To ask if things are in a place, put &quot;are&quot; before &quot;there&quot;, and use &quot;are&quot; with a plural noun like &quot;shops&quot;: &quot;Are there any shops near the station?&quot;</source>
        <comment>new question 5.2</comment>
        <translation>Щоб запитати, чи є щось десь, поставте «are» перед «there»; з іменником у множині, як-от «shops», вживайте «are»: «Are there any shops near the station?»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;How&quot; asks about the way (&quot;How do you spell it?&quot;); to ask the time, we say &quot;What time&quot;.</source>
        <comment>new question 6.1: How</comment>
        <translation>«How» питає про спосіб («How do you spell it?»); про час питаємо «What time».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Which&quot; is for choosing from a few things we know; to ask the time, we say &quot;What time&quot;.</source>
        <comment>new question 6.1: Which</comment>
        <translation>«Which» — для вибору з кількох відомих варіантів; про час питаємо «What time».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To ask the time, say &quot;What time is it?&quot; We use &quot;What&quot; when the answer can be anything, like a time or a number.</source>
        <comment>new question 6.1</comment>
        <translation>Щоб запитати, котра година, кажемо «What time is it?» «What» вживаємо, коли відповіддю може бути що завгодно, наприклад час або число. Українською — «Котра година?», але англійською тут потрібне «What».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;What&quot; does not ask about the way; for an answer like &quot;By bus&quot;, ask &quot;How&quot;.</source>
        <comment>new question 6.2: What</comment>
        <translation>«What» не питає про спосіб; щоб почути відповідь на зразок «By bus», питайте з «How».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Where&quot; asks about a place, but &quot;By bus&quot; tells us the way.</source>
        <comment>new question 6.2: Where</comment>
        <translation>«Where» питає про місце, а «By bus» говорить про спосіб.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Which&quot; is for choosing from a few things we know (&quot;Which bus?&quot;); to ask about the way, use &quot;How&quot;.</source>
        <comment>new question 6.2: Which</comment>
        <translation>«Which» — для вибору з кількох відомих варіантів («Which bus?»); про спосіб питайте з «How».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;How&quot; to ask about the way someone does something: &quot;How do you get to school?&quot; &quot;By bus.&quot;</source>
        <comment>new question 6.2</comment>
        <translation>Вживайте «How», щоб запитати, яким способом хтось щось робить: «How do you get to school?» «By bus.» Українською — «Як ти добираєшся до школи?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Go&quot; is for I, you, we and they, but &quot;Anna&quot; is &quot;she&quot;.</source>
        <comment>new question 7.1: go</comment>
        <translation>«Go» — для I, you, we і they, а «Anna» — це «she».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Going&quot; needs &quot;is&quot; before it: &quot;Anna is going.&quot;</source>
        <comment>new question 7.1: going</comment>
        <translation>Перед «going» потрібне «is»: «Anna is going.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Go&quot; ends in -o, so it adds -es: &quot;goes&quot;, not &quot;gos&quot;.</source>
        <comment>new question 7.1: gos</comment>
        <translation>«Go» закінчується на -o, тому отримує -es: «goes», а не «gos».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With he, she, it or one person (&quot;Anna&quot;), a present simple verb adds -s, and after -o it adds -es: &quot;Anna goes to work by bus.&quot;</source>
        <comment>new question 7.1</comment>
        <translation>З he, she, it або коли йдеться про одну людину («Anna»), дієслово в Present Simple отримує -s, а після -o — -es: «Anna goes to work by bus.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Lives&quot; is for he, she and it, but &quot;my parents&quot; means &quot;they&quot;.</source>
        <comment>new question 7.2: lives</comment>
        <translation>«Lives» — для he, she і it, а «my parents» означає «they».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Living&quot; needs &quot;are&quot; before it: &quot;My parents are living...&quot;</source>
        <comment>new question 7.2: living</comment>
        <translation>Перед «living» потрібне «are»: «My parents are living...»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;My parents&quot; means &quot;they&quot;, and with I, you, we and they a present simple verb has no -s: &quot;My parents live in a small village.&quot;</source>
        <comment>new question 7.2</comment>
        <translation>«My parents» означає «they», а з I, you, we і they дієслово в Present Simple вживається без -s: «My parents live in a small village.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Don&apos;t&quot; is for I, you, we and they, but &quot;my sister&quot; is &quot;she&quot;.</source>
        <comment>new question 8.1: don&apos;t</comment>
        <translation>«Don&apos;t» — для I, you, we і they, а «my sister» — це «she».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Isn&apos;t&quot; is a form of &quot;be&quot;; it does not make &quot;eat&quot; negative.</source>
        <comment>new question 8.1: isn&apos;t</comment>
        <translation>«Isn&apos;t» — форма дієслова «be»; вона не утворює заперечення з «eat».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Not&quot; alone cannot make &quot;eat&quot; negative: we need &quot;doesn&apos;t eat&quot;.</source>
        <comment>new question 8.1: not</comment>
        <translation>Саме лише «not» не може утворити заперечення з «eat»: потрібно «doesn&apos;t eat».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the present simple negative with &quot;doesn&apos;t&quot; + verb for he, she and it: &quot;My sister doesn&apos;t eat meat.&quot;</source>
        <comment>new question 8.1</comment>
        <translation>Заперечення в Present Simple з he, she і it утворюємо за допомогою «doesn&apos;t» + дієслово: «My sister doesn&apos;t eat meat.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Doesn&apos;t&quot; is only for he, she and it, not for &quot;I&quot;.</source>
        <comment>new question 8.2: doesn&apos;t</comment>
        <translation>«Doesn&apos;t» — лише для he, she і it, а не для «I».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Am not&quot; is a form of &quot;be&quot;; it does not make &quot;watch&quot; negative.</source>
        <comment>new question 8.2: am not</comment>
        <translation>«Am not» — форма дієслова «be»; вона не утворює заперечення з «watch».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the present simple negative with &quot;don&apos;t&quot; + verb for I, you, we and they: &quot;I don&apos;t watch TV in the morning.&quot;</source>
        <comment>new question 8.2</comment>
        <translation>Заперечення в Present Simple з I, you, we і they утворюємо за допомогою «don&apos;t» + дієслово: «I don&apos;t watch TV in the morning.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &quot;in&quot; with months, years and parts of the day (&quot;in July&quot;, &quot;in the morning&quot;), not with clock times.</source>
        <comment>new question 9.1: in</comment>
        <translation>«In» вживається з місяцями, роками і частинами доби («in July», «in the morning»), а не з точним часом за годинником.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;on&quot; with days and dates (&quot;on Monday&quot;), not with clock times.</source>
        <comment>new question 9.1: on</comment>
        <translation>«On» вживається з днями і датами («on Monday»), а не з точним часом за годинником.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &quot;at&quot; with clock times: &quot;at half past ten&quot;, &quot;at 7.15&quot;. So &quot;My English lesson starts at half past ten.&quot;</source>
        <comment>new question 9.1</comment>
        <translation>Із точним часом за годинником вживайте «at»: «at half past ten», «at 7.15». Тож «My English lesson starts at half past ten.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;At&quot; is for clock times (&quot;at six o&apos;clock&quot;), not for days.</source>
        <comment>new question 9.2: at</comment>
        <translation>«At» — для точного часу за годинником («at six o&apos;clock»), а не для днів.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In&quot; is for months, years and parts of the day, not for days like Monday.</source>
        <comment>new question 9.2: in</comment>
        <translation>«In» — для місяців, років і частин доби, а не для днів, як-от Monday.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;on&quot; with days and dates: &quot;on Monday&quot;, &quot;on Mondays&quot;, &quot;on 5 May&quot;. So &quot;The museum is closed on Mondays.&quot;</source>
        <comment>new question 9.2</comment>
        <translation>З днями і датами вживайте «on»: «on Monday», «on Mondays», «on 5 May». Тож «The museum is closed on Mondays.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;At&quot; is for a point or a building (&quot;at the station&quot;), not for a country.</source>
        <comment>new question 10.1: at</comment>
        <translation>«At» — для точки або будівлі («at the station»), а не для країни.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;On&quot; is for things like a table or a wall (&quot;on the table&quot;), not for a country.</source>
        <comment>new question 10.1: on</comment>
        <translation>«On» — для таких речей, як стіл чи стіна («on the table»), а не для країни.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;To&quot; is for going somewhere (&quot;go to Spain&quot;); after &quot;live&quot;, use &quot;in&quot;.</source>
        <comment>new question 10.1: to</comment>
        <translation>«To» — для руху кудись («go to Spain»); після «live» вживайте «in».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;in&quot; with towns, cities and countries: &quot;in London&quot;, &quot;in Spain&quot;. So &quot;My cousin lives in Spain.&quot;</source>
        <comment>new question 10.1</comment>
        <translation>З назвами міст і країн вживайте «in»: «in London», «in Spain». Тож «My cousin lives in Spain.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For the place where we live, we say &quot;at home&quot;, like &quot;at work&quot; and &quot;at school&quot;, not &quot;in home&quot;.</source>
        <comment>new question 10.2: in</comment>
        <translation>Про місце, де ми живемо, кажемо «at home», як і «at work» та «at school», а не «in home».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;On&quot; is for things like a table or a wall, not for &quot;home&quot;.</source>
        <comment>new question 10.2: on</comment>
        <translation>«On» — для таких речей, як стіл чи стіна, а не для «home».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We say &quot;at home&quot; for being in the place where we live: &quot;Is your mother at home now?&quot;</source>
        <comment>new question 10.2</comment>
        <translation>Коли людина перебуває там, де живе, кажемо «at home»: «Is your mother at home now?»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Is&quot; goes with he, she and it, but &quot;the children&quot; means &quot;they&quot;.</source>
        <comment>new question 11.1: is playing</comment>
        <translation>«Is» вживається з he, she і it, а «the children» означає «they».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Play&quot; is for habits, but &quot;Look!&quot; shows that it is happening now.</source>
        <comment>new question 11.1: play</comment>
        <translation>«Play» — для звичних дій, а «Look!» показує, що це відбувається зараз.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Playing&quot; needs &quot;are&quot; before it.</source>
        <comment>new question 11.1: playing</comment>
        <translation>Перед «playing» потрібне «are».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the present continuous (am/is/are + -ing) for something happening now. &quot;The children&quot; means &quot;they&quot;, so &quot;are playing&quot;.</source>
        <comment>new question 11.1</comment>
        <translation>Для того, що відбувається зараз, вживайте Present Continuous (am/is/are + -ing). «The children» означає «they», тому «are playing».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Cooks&quot; is for habits (&quot;He cooks every day&quot;), not for what is happening now.</source>
        <comment>new question 11.2: cooks</comment>
        <translation>«Cooks» — для звичних дій («He cooks every day»), а не для того, що відбувається зараз.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Cook&quot; has no -s and no &quot;is&quot;: for now, we say &quot;He is cooking&quot;.</source>
        <comment>new question 11.2: cook</comment>
        <translation>У «cook» немає ні -s, ні «is»: про те, що відбувається зараз, кажемо «He is cooking».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the present continuous (am/is/are + -ing) for something happening now: &quot;He is cooking dinner.&quot;</source>
        <comment>new question 11.2</comment>
        <translation>Для того, що відбувається зараз, вживайте Present Continuous (am/is/are + -ing): «He is cooking dinner.» Українською просто «готує», але англійською для дії в момент мовлення потрібен саме цей час.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To tell someone not to do something, start with &quot;Don&apos;t&quot;: &quot;Don&apos;t be late!&quot;</source>
        <comment>new question 12.1: Not be</comment>
        <translation>Щоб сказати комусь не робити чогось, почніть із «Don&apos;t»: «Don&apos;t be late!»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Don&apos;t&quot; needs a verb after it, and &quot;late&quot; is not a verb: &quot;Don&apos;t be late!&quot;</source>
        <comment>new question 12.1: Don&apos;t</comment>
        <translation>Після «don&apos;t» потрібне дієслово, а «late» — не дієслово: «Don&apos;t be late!»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We put &quot;Don&apos;t&quot; before &quot;be&quot;; we do not put &quot;not&quot; after it: &quot;Don&apos;t be late!&quot;</source>
        <comment>new question 12.1: Be not</comment>
        <translation>«Don&apos;t» ставимо перед «be»; «not» після «be» не ставимо: «Don&apos;t be late!»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To tell someone not to do something, start with &quot;Don&apos;t&quot; + the verb alone, with no &quot;you&quot;: &quot;Don&apos;t be late for the lesson tomorrow!&quot;</source>
        <comment>new question 12.1</comment>
        <translation>Щоб сказати комусь не робити чогось, почніть із «Don&apos;t» + інфінітив без частки to, без «you»: «Don&apos;t be late for the lesson tomorrow!»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In instructions, use the verb alone, not the -ing form: &quot;go straight on&quot;.</source>
        <comment>new question 12.2: going</comment>
        <translation>У вказівках вживайте просто дієслово, а не форму на -ing: «go straight on».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In instructions, use the verb alone, without &quot;to&quot;: &quot;go straight on&quot;.</source>
        <comment>new question 12.2: to go</comment>
        <translation>У вказівках вживайте просто дієслово, без «to»: «go straight on».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An instruction has no &quot;he&quot; or &quot;she&quot;, so the verb has no -s.</source>
        <comment>new question 12.2: goes</comment>
        <translation>У вказівці немає «he» чи «she», тому дієслово вживається без -s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To give directions or tell someone what to do, start with the verb alone, with no &quot;you&quot; before it, as in &quot;Turn left&quot; and &quot;go straight on&quot;.</source>
        <comment>new question 12.2</comment>
        <translation>Щоб пояснити дорогу або сказати комусь, що робити, почніть з інфінітива без частки to, без «you» перед ним, як у «Turn left» і «go straight on».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nouns ending in -x add -es: box, boxes.</source>
        <comment>new question 13.1: boxs</comment>
        <translation>До іменників на -x додається -es: box, boxes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Woman&quot; does not add -s: one woman, two women.</source>
        <comment>new question 13.1: womans</comment>
        <translation>До «woman» не додають -s: one woman, two women.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Day&quot; ends in a + y, so it just adds -s: days.</source>
        <comment>new question 13.1: daies</comment>
        <translation>«Day» закінчується на a + y, тому просто отримує -s: days.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If a noun ends in y and the letter before the y is not a, e, o or u, change y to i and add -es: &quot;cities&quot;. Some nouns ending in -f or -fe change to -ves: &quot;knives&quot;.</source>
        <comment>new question 13.1</comment>
        <translation>Якщо іменник закінчується на y, а перед y стоїть не a, e, o чи u, замініть y на i і додайте -es: «cities». Деякі іменники на -f або -fe змінюють закінчення на -ves: «knives».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;three&quot;, the noun must be plural: one child, three children.</source>
        <comment>new question 13.2: child</comment>
        <translation>Після «three» іменник має бути в множині: one child, three children.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Child&quot; does not add -s: one child, two children.</source>
        <comment>new question 13.2: childs</comment>
        <translation>До «child» не додають -s: one child, two children.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Children&quot; is already plural, so it does not take -s.</source>
        <comment>new question 13.2: childrens</comment>
        <translation>«Children» — уже множина, тому -s не додається.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some nouns do not add -s: child, children; man, men; woman, women. So &quot;Mr and Mrs Smith have got three children.&quot;</source>
        <comment>new question 13.2</comment>
        <translation>Деякі іменники утворюють множину без -s: child, children; man, men; woman, women. Тож «Mr and Mrs Smith have got three children.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;She&quot; comes before a verb (&quot;She lives here&quot;); after &quot;see&quot;, use &quot;her&quot;.</source>
        <comment>new question 14.1: she</comment>
        <translation>«She» ставиться перед дієсловом («She lives here»); після «see» вживайте «her».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Hers&quot; is for something that belongs to her (&quot;The bag is hers&quot;), but here I see Anna, not her things: &quot;see her&quot;.</source>
        <comment>new question 14.1: hers</comment>
        <translation>«Hers» — про те, що належить їй («The bag is hers»), а тут я бачу саму Анну, а не її речі: «see her».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a verb like &quot;see&quot;, use me, you, him, her, it, us or them: &quot;I see her every day.&quot;</source>
        <comment>new question 14.1</comment>
        <translation>Після дієслова на зразок «see» вживайте me, you, him, her, it, us або them: «I see her every day.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;We&quot; comes before a verb (&quot;We are lost&quot;); after &quot;help&quot;, use &quot;us&quot;.</source>
        <comment>new question 14.2: we</comment>
        <translation>«We» ставиться перед дієсловом («We are lost»); після «help» вживайте «us».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Our&quot; needs a noun after it: &quot;our car&quot;.</source>
        <comment>new question 14.2: our</comment>
        <translation>Після «our» потрібен іменник: «our car».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Ours&quot; is for something that belongs to us (&quot;The car is ours&quot;), but here the help is for us, not for our things: &quot;help us&quot;.</source>
        <comment>new question 14.2: ours</comment>
        <translation>«Ours» — про те, що належить нам («The car is ours»), а тут допомога потрібна нам самим, а не нашим речам: «help us».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a verb like &quot;help&quot;, use me, you, him, her, it, us or them: &quot;Can you help us, please?&quot;</source>
        <comment>new question 14.2</comment>
        <translation>Після дієслова на зразок «help» вживайте me, you, him, her, it, us або them: «Can you help us, please?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We don&apos;t say &quot;a bread&quot;: we cannot count bread.</source>
        <comment>new question 15.1: a</comment>
        <translation>Не кажуть «a bread»: хліб не можна порахувати.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;There isn&apos;t&quot;, use &quot;any&quot;, not &quot;some&quot;: &quot;There isn&apos;t any bread.&quot;</source>
        <comment>new question 15.1: some</comment>
        <translation>Після «There isn&apos;t» вживайте «any», а не «some»: «There isn&apos;t any bread.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Many&quot; is for things we can count (&quot;many eggs&quot;), but we cannot count bread.</source>
        <comment>new question 15.1: many</comment>
        <translation>«Many» — для того, що можна порахувати («many eggs»), а хліб порахувати не можна.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &quot;any&quot; in negatives and questions with words like &quot;bread&quot; and &quot;milk&quot;, and with plural nouns: &quot;There isn&apos;t any bread.&quot;</source>
        <comment>new question 15.1</comment>
        <translation>Вживайте «any» в запереченнях і запитаннях зі словами на зразок «bread» і «milk», а також з іменниками в множині: «There isn&apos;t any bread.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;A&quot; is for one thing, but &quot;brothers&quot; and &quot;sisters&quot; are plural.</source>
        <comment>new question 15.2: a</comment>
        <translation>«A» — для одного предмета, а «brothers» і «sisters» — множина.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Much&quot; is for things we cannot count, but we can count brothers and sisters.</source>
        <comment>new question 15.2: much</comment>
        <translation>«Much» — для того, що не можна порахувати, а братів і сестер порахувати можна.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &quot;any&quot; in questions with plural nouns: &quot;Have you got any brothers or sisters?&quot;</source>
        <comment>new question 15.2</comment>
        <translation>Вживайте «any» в запитаннях з іменниками в множині: «Have you got any brothers or sisters?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;You&quot; takes &quot;were&quot;, and &quot;I&quot; takes &quot;was&quot;, not the other way round.</source>
        <comment>new question 16.1: Was, were</comment>
        <translation>З «you» вживаємо «were», а з «I» — «was», а не навпаки.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;I&quot; takes &quot;was&quot;, not &quot;were&quot;: &quot;I was at work.&quot;</source>
        <comment>new question 16.1: Were, were</comment>
        <translation>З «I» вживаємо «was», а не «were»: «I was at work.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Are&quot; is the present, but &quot;last night&quot; is in the past.</source>
        <comment>new question 16.1: Are, was</comment>
        <translation>«Are» — теперішній час, а «last night» — це минуле.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The past of &quot;be&quot; is &quot;was&quot; with I, he, she and it, and &quot;were&quot; with you, we and they: &quot;Were you at home last night?&quot; &quot;No, I was at work.&quot;</source>
        <comment>new question 16.1</comment>
        <translation>Минулий час дієслова «be» — «was» з I, he, she та it і «were» з you, we та they: «Were you at home last night?» «No, I was at work.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Wasn&apos;t&quot; goes with I, he, she and it, but &quot;my friends&quot; means &quot;they&quot;.</source>
        <comment>new question 16.2: wasn&apos;t</comment>
        <translation>«Wasn&apos;t» вживається з I, he, she і it, а «my friends» означає «they».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Didn&apos;t&quot; makes other verbs negative (&quot;didn&apos;t go&quot;); with &quot;be&quot;, we say &quot;weren&apos;t&quot;.</source>
        <comment>new question 16.2: didn&apos;t</comment>
        <translation>«Didn&apos;t» утворює заперечення з іншими дієсловами («didn&apos;t go»); з «be» кажемо «weren&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Aren&apos;t&quot; is the present, but &quot;last Saturday&quot; is in the past.</source>
        <comment>new question 16.2: aren&apos;t</comment>
        <translation>«Aren&apos;t» — теперішній час, а «last Saturday» — це минуле.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The past of &quot;be&quot; is &quot;was&quot; with I, he, she and it, and &quot;were&quot; with you, we and they. &quot;My friends&quot; means &quot;they&quot;, so &quot;weren&apos;t&quot; (= were not).</source>
        <comment>new question 16.2</comment>
        <translation>Минулий час дієслова «be» — «was» з I, he, she та it і «were» з you, we та they. «My friends» означає «they», тому «weren&apos;t» (= were not).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Go&quot; does not take -ed: its past is &quot;went&quot;.</source>
        <comment>new question 17.1: goed</comment>
        <translation>До «go» не додають -ed: його минула форма — «went».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Go&quot; is the present, but &quot;last Sunday&quot; is in the past.</source>
        <comment>new question 17.1: go</comment>
        <translation>«Go» — теперішній час, а «last Sunday» — це минуле.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Gone&quot; cannot be the verb alone; it needs a helping verb such as &quot;have&quot;.</source>
        <comment>new question 17.1: gone</comment>
        <translation>«Gone» не може сам бути присудком: йому потрібне допоміжне дієслово, як-от «have».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For a finished time in the past, like &quot;last Sunday&quot;, use the past simple. &quot;Go&quot; does not take -ed: go, went, gone. So &quot;We went to the beach.&quot;</source>
        <comment>new question 17.1</comment>
        <translation>Коли йдеться про завершений час у минулому, як-от «last Sunday», вживайте Past Simple. До «go» не додають -ed: go, went, gone. Тож «We went to the beach.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Did&quot; already shows the past, so the verb stays &quot;eat&quot;: &quot;did you eat&quot;.</source>
        <comment>new question 17.2: did, ate</comment>
        <translation>«Did» уже показує минулий час, тому дієслово лишається у формі «eat»: «did you eat».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Do&quot; is the present, but &quot;yesterday&quot; is in the past.</source>
        <comment>new question 17.2: do, eat</comment>
        <translation>«Do» — теперішній час, а «yesterday» — це минуле.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Were you eat&quot; is not English: in the past we ask with &quot;did&quot; + the verb: &quot;What did you eat?&quot;</source>
        <comment>new question 17.2: were, eat</comment>
        <translation>«Were you eat» англійською не кажуть: у минулому часі запитання утворюємо з «did» + дієслово: «What did you eat?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make past simple questions with &quot;did&quot; + the verb alone, as in &quot;did you go&quot; and &quot;did you eat&quot;: &quot;What did you eat for lunch yesterday?&quot;</source>
        <comment>new question 17.2</comment>
        <translation>Запитання в Past Simple утворюємо за допомогою «did» + інфінітив без частки to, як у «did you go» і «did you eat»: «What did you eat for lunch yesterday?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Big&quot; ends in i + g, so we double the &quot;g&quot;, as in &quot;hot, hotter&quot;: bigger.</source>
        <comment>new question 18.1: biger</comment>
        <translation>«Big» закінчується на i + g, тому «g» подвоюємо, як у «hot, hotter»: bigger.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;More&quot; is for long adjectives (&quot;more expensive&quot;), not for short ones like &quot;big&quot;.</source>
        <comment>new question 18.1: more big</comment>
        <translation>«More» — для довгих прикметників («more expensive»), а не для коротких, як-от «big».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;The biggest&quot; does not go with &quot;than&quot;; to compare two things, say &quot;bigger than&quot;.</source>
        <comment>new question 18.1: the biggest</comment>
        <translation>«The biggest» не вживається з «than»; щоб порівняти два предмети, кажемо «bigger than».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short adjectives add -er, with &quot;than&quot; after them. &quot;Big&quot; ends in i + g, so the &quot;g&quot; doubles, as in &quot;hot, hotter&quot;: big, bigger. &quot;Your room is bigger than mine.&quot;</source>
        <comment>new question 18.1</comment>
        <translation>До коротких прикметників додаємо -er, а після них — «than». «Big» закінчується на i + g, тому «g» подвоюється, як у «hot, hotter»: big, bigger. «Your room is bigger than mine.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Expensive&quot; is a long adjective, so it takes &quot;more&quot;, not -er.</source>
        <comment>new question 18.2: expensiver</comment>
        <translation>«Expensive» — довгий прикметник, тому з ним вживаємо «more», а не -er.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never use &quot;more&quot; and -er together.</source>
        <comment>new question 18.2: more expensiver</comment>
        <translation>Ніколи не вживайте «more» і -er разом.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With &quot;than&quot;, we need the form for comparing: &quot;more expensive than&quot;.</source>
        <comment>new question 18.2: expensive</comment>
        <translation>Із «than» потрібна форма для порівняння: «more expensive than».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long adjectives use &quot;more&quot; + adjective + &quot;than&quot; to compare two things: &quot;A car is more expensive than a bike.&quot;</source>
        <comment>new question 18.2</comment>
        <translation>Щоб порівняти два предмети, з довгими прикметниками вживаємо «more» + прикметник + «than»: «A car is more expensive than a bike.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We don&apos;t add -est to &quot;bad&quot;: we say bad, worse, worst.</source>
        <comment>new question 19.1: the baddest</comment>
        <translation>До «bad» не додають -est: кажемо bad, worse, worst.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Worst&quot; needs &quot;the&quot; here; without &quot;the&quot;, it needs a word like &quot;my&quot;: &quot;my worst day&quot;.</source>
        <comment>new question 19.1: worst</comment>
        <translation>Тут перед «worst» потрібне «the»; без «the» перед ним має стояти слово на зразок «my»: «my worst day».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Most&quot; is for long adjectives (&quot;the most expensive&quot;), not for &quot;bad&quot;.</source>
        <comment>new question 19.1: the most bad</comment>
        <translation>«Most» — для довгих прикметників («the most expensive»), а не для «bad».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Bad&quot; does not add -er or -est: bad, worse, worst. To say that no other hotel in the town is as bad, use &quot;the worst&quot;: &quot;This is the worst hotel in the town.&quot;</source>
        <comment>new question 19.1</comment>
        <translation>До «bad» не додають -er чи -est: bad, worse, worst. Щоб сказати, що жоден інший готель у місті не такий поганий, вживайте «the worst»: «This is the worst hotel in the town.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Expensive&quot; is a long adjective, so it takes &quot;the most&quot;, not -est.</source>
        <comment>new question 19.2: the expensivest</comment>
        <translation>«Expensive» — довгий прикметник, тому з ним вживаємо «the most», а не -est.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Most expensive&quot; needs &quot;the&quot; here; without &quot;the&quot;, it needs a word like &quot;my&quot;: &quot;my most expensive dress&quot;.</source>
        <comment>new question 19.2: most expensive</comment>
        <translation>Тут перед «most expensive» потрібне «the»; без «the» перед ним має стояти слово на зразок «my»: «my most expensive dress».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Long adjectives use &quot;the most&quot; to compare one thing with all the others: &quot;This is the most expensive room in the hotel.&quot;</source>
        <comment>new question 19.2</comment>
        <translation>Щоб порівняти одну річ з усіма іншими, з довгими прикметниками вживаємо «the most»: «This is the most expensive room in the hotel.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With &quot;be&quot;, &quot;never&quot; goes after the verb: &quot;is never&quot;.</source>
        <comment>new question 20.1: never is</comment>
        <translation>З «be» слово «never» ставиться після дієслова: «is never».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sentence needs a verb: &quot;Anna is never late.&quot;</source>
        <comment>new question 20.1: never</comment>
        <translation>У реченні потрібне дієслово: «Anna is never late.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words like &quot;always&quot;, &quot;often&quot; and &quot;never&quot; go after &quot;be&quot; but before other verbs: &quot;Anna is never late for school.&quot;</source>
        <comment>new question 20.1</comment>
        <translation>Слова на зразок «always», «often» і «never» ставляться після «be», але перед іншими дієсловами: «Anna is never late for school.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words like &quot;often&quot; go before a verb like &quot;go&quot;: &quot;We often go...&quot;</source>
        <comment>new question 20.2: go often</comment>
        <translation>Слова на зразок «often» ставляться перед дієсловом, як-от «go»: «We often go...»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Goes&quot; is for he, she and it, but with &quot;we&quot; the verb has no -s.</source>
        <comment>new question 20.2: often goes</comment>
        <translation>«Goes» — для he, she і it, а з «we» дієслово вживається без -s.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words like &quot;always&quot;, &quot;often&quot; and &quot;never&quot; go before the main verb, and with &quot;we&quot; the verb has no -s: &quot;We often go to the cinema on Saturdays.&quot;</source>
        <comment>new question 20.2</comment>
        <translation>Слова на зразок «always», «often» і «never» ставляться перед смисловим дієсловом, а з «we» дієслово вживається без -s: «We often go to the cinema on Saturdays.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;How many&quot; is for things we can count (&quot;How many glasses?&quot;); we cannot count water.</source>
        <comment>new question 21.1: many</comment>
        <translation>«How many» — для того, що можна порахувати («How many glasses?»), а воду порахувати не можна.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Lot&quot; goes in &quot;a lot of&quot; (&quot;a lot of water&quot;); after &quot;How&quot;, use &quot;much&quot; or &quot;many&quot;.</source>
        <comment>new question 21.1: lot</comment>
        <translation>«Lot» вживається в «a lot of» («a lot of water»); після «How» вживайте «much» або «many».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;How much&quot; with things we cannot count, such as water, milk or money: &quot;How much water do you drink every day?&quot;</source>
        <comment>new question 21.1</comment>
        <translation>Вживайте «How much» з тим, що не можна порахувати, як-от water, milk чи money: «How much water do you drink every day?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;How much&quot; is for things we cannot count (&quot;How much milk?&quot;); eggs can be counted.</source>
        <comment>new question 21.2: much</comment>
        <translation>«How much» — для того, що не можна порахувати («How much milk?»), а яйця порахувати можна.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Any&quot; is for questions like &quot;Have you got any eggs?&quot;; to ask about a number, use &quot;How many&quot;.</source>
        <comment>new question 21.2: any</comment>
        <translation>«Any» вживається в запитаннях на зразок «Have you got any eggs?»; щоб запитати про кількість, вживайте «How many».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &quot;How many&quot; with plural nouns that we can count, such as eggs, apples or people: &quot;How many eggs do we need?&quot;</source>
        <comment>new question 21.2</comment>
        <translation>Вживайте «How many» з іменниками в множині, які можна порахувати, як-от eggs, apples чи people: «How many eggs do we need?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Listen!&quot; shows that it is happening now, so we say &quot;Anna is playing&quot;.</source>
        <comment>new question 22.1: plays, like</comment>
        <translation>«Listen!» показує, що це відбувається зараз, тому кажемо «Anna is playing».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Like&quot; does not usually take &quot;am&quot; + -ing: we say &quot;I like her music&quot;.</source>
        <comment>new question 22.1: is playing, am liking</comment>
        <translation>«Like» зазвичай не вживається з «am» + -ing: кажемо «I like her music».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We say &quot;Anna is playing&quot; for now, and we usually say &quot;I like&quot;, not &quot;I am liking&quot;.</source>
        <comment>new question 22.1: plays, am liking</comment>
        <translation>Про те, що відбувається зараз, кажемо «Anna is playing», а ще зазвичай кажемо «I like», а не «I am liking».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use am/is/are + -ing for what is happening now (&quot;Anna is playing&quot;), but verbs like &quot;like&quot; and &quot;know&quot; do not normally take it: &quot;I like her music.&quot;</source>
        <comment>new question 22.1</comment>
        <translation>Для того, що відбувається зараз, вживайте am/is/are + -ing («Anna is playing»), але дієслова на зразок «like» і «know» зазвичай так не вживаються: «I like her music.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>We don&apos;t say &quot;Are you knowing&quot;: &quot;know&quot; does not take &quot;are&quot; + -ing.</source>
        <comment>new question 22.2: Are, knowing</comment>
        <translation>Не кажуть «Are you knowing»: «know» не вживається з «are» + -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;do&quot;, use the verb alone, not the -ing form: &quot;Do you know...?&quot;</source>
        <comment>new question 22.2: Do, knowing</comment>
        <translation>Після «do» вживайте інфінітив без частки to, а не форму на -ing: «Do you know...?»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Are you know&quot; is not English: with &quot;know&quot; we ask with &quot;do&quot;: &quot;Do you know that girl?&quot;</source>
        <comment>new question 22.2: Are, know</comment>
        <translation>«Are you know» англійською не кажуть: з «know» запитання утворюємо з «do»: «Do you know that girl?»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verbs like &quot;know&quot; and &quot;like&quot; do not normally take &quot;am/is/are&quot; + -ing, even for now, so the question uses &quot;do&quot;: &quot;Do you know that girl?&quot;</source>
        <comment>new question 22.2</comment>
        <translation>Дієслова на зразок «know» і «like» зазвичай не вживаються з «am/is/are» + -ing, навіть коли йдеться про теперішній момент, тому запитання утворюємо з «do»: «Do you know that girl?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The -s is already on &quot;does&quot;, so the verb has no -s.</source>
        <comment>new question 23.1: does, works</comment>
        <translation>Закінчення -s уже є в «does», тому дієслово вживається без -s.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Do&quot; is for I, you, we and they, but &quot;your sister&quot; is &quot;she&quot;.</source>
        <comment>new question 23.1: do, work</comment>
        <translation>«Do» — для I, you, we і they, а «your sister» — це «she».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is your sister work&quot; is not English: for her job we ask with &quot;does&quot;: &quot;Where does your sister work?&quot;</source>
        <comment>new question 23.1: is, work</comment>
        <translation>«Is your sister work» англійською не кажуть: про її роботу питаємо з «does»: «Where does your sister work?»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With he, she or it, make present simple questions with &quot;does&quot; + the verb with no -s: &quot;Where does your sister work?&quot;</source>
        <comment>new question 23.1</comment>
        <translation>З he, she або it запитання в Present Simple утворюємо за допомогою «does» + дієслово без -s: «Where does your sister work?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Does&quot; is only for he, she and it, not for &quot;you&quot;.</source>
        <comment>new question 23.2: Does, have</comment>
        <translation>«Does» — лише для he, she і it, а не для «you».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Are you have&quot; is not English: with &quot;have&quot; we ask with &quot;do&quot;: &quot;Do you have any pets?&quot;</source>
        <comment>new question 23.2: Are, have</comment>
        <translation>«Are you have» англійською не кажуть: з «have» запитання утворюємо з «do»: «Do you have any pets?»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Has&quot; is for he, she and it; after &quot;do&quot;, use &quot;have&quot;.</source>
        <comment>new question 23.2: Do, has</comment>
        <translation>«Has» — для he, she і it; після «do» вживайте «have».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With I, you, we and they, make present simple questions with &quot;Do&quot; + the verb alone: &quot;Do you have any pets?&quot;</source>
        <comment>new question 23.2</comment>
        <translation>З I, you, we і they запитання в Present Simple утворюємо за допомогою «Do» + інфінітив без частки to: «Do you have any pets?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Have&quot; is for I, you, we and they, but &quot;Tom&quot; is &quot;he&quot;.</source>
        <comment>new question 24.1: have</comment>
        <translation>«Have» — для I, you, we і they, а «Tom» — це «he».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Have&quot; for things that are part of you, like eyes, does not take &quot;is&quot; + -ing.</source>
        <comment>new question 24.1: is having</comment>
        <translation>«Have», коли йдеться про те, що є частиною людини (наприклад, очі), не вживається з «is» + -ing.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To say what people have, like blue eyes or a car, use &quot;has&quot; or &quot;has got&quot; with he, she or it: &quot;Tom has / has got blue eyes.&quot;</source>
        <comment>new question 24.1</comment>
        <translation>Щоб сказати, що в людини є, як-от блакитні очі чи машина, з he, she або it вживайте «has» або «has got»: «Tom has / has got blue eyes.» Українською — «У Тома блакитні очі».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With &quot;got&quot;, the question starts with &quot;Has&quot;, not &quot;Does&quot;: &quot;Has your sister got...?&quot;</source>
        <comment>new question 24.2: Does</comment>
        <translation>З «got» запитання починається з «Has», а не з «Does»: «Has your sister got...?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Have&quot; is for I, you, we and they, but &quot;your sister&quot; is &quot;she&quot;.</source>
        <comment>new question 24.2: Have</comment>
        <translation>«Have» — для I, you, we і they, а «your sister» — це «she».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is&quot; does not go with &quot;got&quot; to ask what someone has.</source>
        <comment>new question 24.2: Is</comment>
        <translation>«Is» не вживається з «got», коли питаємо, що в когось є.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To make a question with &quot;have got&quot;, put &quot;has&quot; or &quot;have&quot; first; with he, she or it, use &quot;Has&quot;: &quot;Has your sister got a car?&quot;</source>
        <comment>new question 24.2</comment>
        <translation>Щоб утворити запитання з «have got», поставте «has» або «have» на початок; з he, she або it вживайте «Has»: «Has your sister got a car?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Him&quot; does not show who owns something; for Tom&apos;s bag, we say &quot;his&quot;.</source>
        <comment>new question 25.1: Him</comment>
        <translation>«Him» не показує, кому щось належить; про сумку Тома кажуть «his».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;He&apos;s&quot; means &quot;he is&quot;: &quot;he is is black&quot; makes no sense.</source>
        <comment>new question 25.1: He&apos;s</comment>
        <translation>«He&apos;s» означає «he is»: «he is is black» не має сенсу.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;His&quot; can stand alone when no noun follows, like &quot;mine&quot; and &quot;yours&quot;: &quot;His is black&quot; means &quot;His bag is black&quot;.</source>
        <comment>new question 25.1</comment>
        <translation>«His» може стояти без іменника після нього, як «mine» і «yours»: «His is black» означає «His bag is black».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;My&quot; needs a noun after it: &quot;my bike&quot;.</source>
        <comment>new question 25.2: my</comment>
        <translation>Після «my» потрібен іменник: «my bike».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Me&quot; does not show who owns something; with no noun after it, we say &quot;mine&quot;.</source>
        <comment>new question 25.2: me</comment>
        <translation>«Me» не показує, кому щось належить; коли після слова немає іменника, кажуть «mine».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;I&quot; does not show who owns something; for my bike, we say &quot;mine&quot;.</source>
        <comment>new question 25.2: I</comment>
        <translation>«I» не показує, кому щось належить; про мій велосипед кажуть «mine».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &quot;mine&quot;, &quot;yours&quot;, &quot;his&quot;, &quot;hers&quot; and so on when no noun follows: &quot;and mine is blue&quot; means &quot;and my bike is blue&quot;.</source>
        <comment>new question 25.2</comment>
        <translation>Вживайте «mine», «yours», «his», «hers» тощо, коли після них немає іменника: «and mine is blue» означає «and my bike is blue».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Can&quot; never takes &quot;doesn&apos;t&quot;: we say &quot;He can&apos;t&quot;.</source>
        <comment>new question 26.1: doesn&apos;t can</comment>
        <translation>З «can» ніколи не вживають «doesn&apos;t»: кажуть «He can&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Not&quot; goes after &quot;can&quot;, not before it: &quot;cannot&quot;.</source>
        <comment>new question 26.1: not can</comment>
        <translation>«Not» ставлять після «can», а не перед ним: «cannot».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Can&quot; does not take &quot;is&quot;: we say &quot;He can&apos;t read&quot;.</source>
        <comment>new question 26.1: isn&apos;t can</comment>
        <translation>З «can» не вживають «is»: кажуть «He can&apos;t read».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The negative of &quot;can&quot; is &quot;can&apos;t&quot; or &quot;cannot&quot;, and the verb after it has no &quot;to&quot;: &quot;He can&apos;t read yet.&quot;</source>
        <comment>new question 26.1</comment>
        <translation>Заперечна форма від «can» — «can&apos;t» або «cannot», а дієслово після неї стоїть без «to»: «He can&apos;t read yet.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The answer is &quot;Yes, I can&quot;, so the question needs &quot;Can&quot;, not &quot;Do&quot;.</source>
        <comment>new question 26.2: Do</comment>
        <translation>Відповідь — «Yes, I can», тому в запитанні потрібно «Can», а не «Do».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Are you play&quot; is not English, and the answer &quot;Yes, I can&quot; shows the question: &quot;Can you play the guitar?&quot;</source>
        <comment>new question 26.2: Are</comment>
        <translation>«Are you play» англійською не кажуть, а відповідь «Yes, I can» підказує, яким має бути запитання: «Can you play the guitar?»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To ask if someone is able to do something, put &quot;can&quot; before the person: &quot;Can you play the guitar?&quot; &quot;Yes, I can.&quot;</source>
        <comment>new question 26.2</comment>
        <translation>Щоб запитати, чи вміє людина щось робити, поставте «can» перед підметом: «Can you play the guitar?» «Yes, I can.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Have to&quot; is for I, you, we and they, but &quot;Anna&quot; is &quot;she&quot;.</source>
        <comment>new question 27.1: have to</comment>
        <translation>«Have to» — для I, you, we і they, а «Anna» — це «she».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;must&quot;, use the verb without &quot;to&quot;: &quot;must get up&quot;.</source>
        <comment>new question 27.1: must to</comment>
        <translation>Після «must» дієслово стоїть без «to»: «must get up».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Have to&quot; says that something is necessary; with he, she or it, it is &quot;has to&quot;: &quot;Anna has to get up at six o&apos;clock.&quot;</source>
        <comment>new question 27.1</comment>
        <translation>«Have to» означає, що щось потрібно зробити; з he, she чи it — «has to»: «Anna has to get up at six o&apos;clock.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;must&quot;, use the verb without &quot;to&quot;: &quot;must study&quot;.</source>
        <comment>new question 27.2: must to</comment>
        <translation>Після «must» дієслово стоїть без «to»: «must study».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Has to&quot; is only for he, she and it, not for &quot;I&quot;.</source>
        <comment>new question 27.2: has to</comment>
        <translation>«Has to» — тільки для he, she та it, а не для «I».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Must&quot; and &quot;have to&quot; both say that something is necessary: &quot;I must / have to study tonight.&quot;</source>
        <comment>new question 27.2</comment>
        <translation>І «must», і «have to» означають, що щось потрібно зробити: «I must / have to study tonight.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;These&quot; is for more than one thing, but &quot;bag&quot; is one.</source>
        <comment>new question 28.1: these</comment>
        <translation>«These» — для кількох предметів, а «bag» — один предмет.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Those&quot; is for more than one thing, but &quot;bag&quot; is one.</source>
        <comment>new question 28.1: those</comment>
        <translation>«Those» — для кількох предметів, а «bag» — один предмет.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Bag&quot; is one thing, and it is near the speaker (&quot;here&quot;), so use &quot;this&quot;: &quot;Is this your bag?&quot;</source>
        <comment>new question 28.1</comment>
        <translation>«Bag» — один предмет, і він поруч із тим, хто говорить («here»), тому вживайте «this»: «Is this your bag?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;That&quot; is for one thing, but &quot;flowers&quot; is plural.</source>
        <comment>new question 28.2: That</comment>
        <translation>«That» — для одного предмета, а «flowers» — множина.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;These&quot; is for things near you, but the flowers are &quot;over there&quot;.</source>
        <comment>new question 28.2: These</comment>
        <translation>«These» — для того, що поруч із вами, а квіти — «over there» (он там).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;This&quot; is for one thing near you, but &quot;flowers&quot; is plural.</source>
        <comment>new question 28.2: This</comment>
        <translation>«This» — для одного предмета поруч із вами, а «flowers» — множина.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Flowers&quot; is plural, and &quot;over there&quot; means far from the speaker, so use &quot;those&quot;: &quot;Those flowers over there are beautiful.&quot;</source>
        <comment>new question 28.2</comment>
        <translation>«Flowers» — множина, а «over there» означає «он там, далеко від того, хто говорить», тому вживайте «those»: «Those flowers over there are beautiful.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Went&quot; is the past, but &quot;next weekend&quot; is in the future.</source>
        <comment>new question 29.1: went</comment>
        <translation>«Went» — минулий час, а «next weekend» — це майбутнє.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Going&quot; needs &quot;are&quot; before it: &quot;We are going.&quot;</source>
        <comment>new question 29.1: going</comment>
        <translation>Перед «going» потрібно «are»: «We are going.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For future plans, use the present continuous (&quot;We are going to Paris&quot;) or &quot;be going to&quot; (&quot;We are going to go to Paris&quot;).</source>
        <comment>new question 29.1</comment>
        <translation>Для планів на майбутнє вживайте Present Continuous («We are going to Paris») або «be going to» («We are going to go to Paris»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Where do you go...?&quot; asks about a habit, not about a plan for this summer.</source>
        <comment>new question 29.2: do you go</comment>
        <translation>«Where do you go...?» — це запитання про звичку, а не про плани на це літо.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;Where&quot;, &quot;are&quot; comes before &quot;you&quot;: &quot;Where are you going...?&quot;</source>
        <comment>new question 29.2: you are going</comment>
        <translation>Після «Where» слово «are» стоїть перед «you»: «Where are you going...?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Here &quot;are&quot; needs the -ing form after it: &quot;are you going&quot;.</source>
        <comment>new question 29.2: are you go</comment>
        <translation>Тут після «are» потрібна форма на -ing: «are you going».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For future plans, use the present continuous, with &quot;are&quot; before &quot;you&quot; in a question: &quot;Where are you going on holiday this summer?&quot; &quot;To Italy.&quot;</source>
        <comment>new question 29.2</comment>
        <translation>Для планів на майбутнє вживайте Present Continuous, а в запитанні ставте «are» перед «you»: «Where are you going on holiday this summer?» «To Italy.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;enjoy&quot;, the verb needs -ing: &quot;enjoy going&quot;.</source>
        <comment>new question 30.1: go</comment>
        <translation>Після «enjoy» дієслово має бути у формі на -ing: «enjoy going».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Enjoy&quot; is not like &quot;like&quot;: after it, use the -ing form, not &quot;to&quot;.</source>
        <comment>new question 30.1: to go</comment>
        <translation>На відміну від «like», після «enjoy» вживайте форму на -ing, а не «to».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;enjoy&quot;, the verb never takes -s.</source>
        <comment>new question 30.1: goes</comment>
        <translation>Після «enjoy» дієслово ніколи не має закінчення -s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;enjoy&quot;, use the -ing form of the verb: &quot;We enjoy going for long walks at the weekend.&quot;</source>
        <comment>new question 30.1</comment>
        <translation>Після «enjoy» вживайте дієслово у формі на -ing: «We enjoy going for long walks at the weekend.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;like&quot;, the next verb needs &quot;to&quot; or -ing: &quot;to get&quot; or &quot;getting&quot;.</source>
        <comment>new question 30.2: get</comment>
        <translation>Після «like» наступне дієслово вживають із «to» або з -ing: «to get» або «getting».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;like&quot;, the verb never takes -s.</source>
        <comment>new question 30.2: gets</comment>
        <translation>Після «like» дієслово ніколи не має закінчення -s.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Got&quot; is the past; it does not follow &quot;like&quot;.</source>
        <comment>new question 30.2: got</comment>
        <translation>«Got» — минулий час; після «like» ця форма не стоїть.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;like&quot; we can use the -ing form or &quot;to&quot; + verb: &quot;Anna doesn&apos;t like getting up early&quot; and &quot;Anna doesn&apos;t like to get up early&quot; are both correct.</source>
        <comment>new question 30.2</comment>
        <translation>Після «like» можна вживати форму на -ing або «to» + дієслово: «Anna doesn&apos;t like getting up early» і «Anna doesn&apos;t like to get up early» — обидва варіанти правильні.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Both&quot; means &quot;the two together&quot; and takes a plural verb: &quot;both of them are&quot;.</source>
        <comment>new question 31.1: both</comment>
        <translation>«Both» означає «обидва разом» і вимагає дієслова в множині: «both of them are».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a positive sentence, &quot;either of them&quot; means &quot;one or the other, it doesn&apos;t matter&quot;, which does not fit after &quot;but&quot;.</source>
        <comment>new question 31.1: either</comment>
        <translation>У стверджувальному реченні «either of them» означає «той чи інший, неважливо який», а це не підходить після «but».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Neither of&quot; means &quot;not one and not the other&quot; when we talk about two, and it takes a singular verb here: &quot;neither of them is working&quot;.</source>
        <comment>new question 31.1</comment>
        <translation>Коли йдеться про два предмети чи двох людей, «neither of» означає «ні той, ні інший», і тут після нього дієслово стоїть в однині: «neither of them is working». Українською кажуть «жоден не працює» — із «не», а в англійській заперечення вже є в самому «neither».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Neither&quot; is already negative, so the verb after it is positive: &quot;Neither of my parents speaks French.&quot;</source>
        <comment>new question 31.2: Neither of my parents don&apos;t speak French.</comment>
        <translation>«Neither» уже містить заперечення, тому дієслово після нього стоїть у стверджувальній формі: «Neither of my parents speaks French.» (Українською ж кажуть «жоден із них не розмовляє» — із «не».)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before &quot;my parents&quot; we need &quot;of&quot;: &quot;neither of my parents&quot;.</source>
        <comment>new question 31.2: Neither my parents speaks French.</comment>
        <translation>Перед «my parents» потрібно «of»: «neither of my parents».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;No&quot; cannot go before &quot;of&quot;; for two people we say &quot;neither of&quot;.</source>
        <comment>new question 31.2: No of my parents speaks French.</comment>
        <translation>«No» не ставлять перед «of»; про двох людей кажуть «neither of».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For two people, &quot;neither of&quot; means &quot;not one and not the other&quot;. It is already negative, so the verb is positive: &quot;Neither of my parents speaks French.&quot;</source>
        <comment>new question 31.2</comment>
        <translation>Коли йдеться про двох людей, «neither of» означає «ні той, ні інший». Заперечення в ньому вже є, тому дієслово стоїть у стверджувальній формі: «Neither of my parents speaks French.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We never say &quot;afraid from&quot;: the thing that frightens you comes after &quot;of&quot;.</source>
        <comment>new question 32.1: from</comment>
        <translation>«Afraid from» ніколи не кажуть: те, що вас лякає, ставлять після «of».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Afraid&quot; is followed by &quot;of&quot;, not &quot;at&quot;; &quot;at&quot; goes with &quot;good&quot; (&quot;good at&quot;).</source>
        <comment>new question 32.1: at</comment>
        <translation>Після «afraid» іде «of», а не «at»; «at» вживають із «good» («good at»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We say &quot;keen on&quot; something we like, but &quot;afraid of&quot; something that frightens us.</source>
        <comment>new question 32.1: on</comment>
        <translation>«Keen on» кажуть про те, що подобається, а «afraid of» — про те, що лякає.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The adjective &quot;afraid&quot; is followed by &quot;of&quot; and then the thing that frightens you: &quot;afraid of dogs&quot;, &quot;afraid of the dark&quot;.</source>
        <comment>new question 32.1</comment>
        <translation>Після прикметника «afraid» іде прийменник «of», а за ним — те, що вас лякає: «afraid of dogs», «afraid of the dark». Українською — «боїться собак», без прийменника.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After a preposition like &quot;at&quot;, a verb takes the -ing form: &quot;at drawing&quot;.</source>
        <comment>new question 32.2: at draw</comment>
        <translation>Після прийменника, як-от «at», дієслово має форму на -ing: «at drawing».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We say &quot;keen on&quot; something, but &quot;good at&quot; something.</source>
        <comment>new question 32.2: on drawing</comment>
        <translation>Кажуть «keen on», але «good at».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A preposition is not followed by &quot;to&quot; + verb: we say &quot;good at drawing&quot;.</source>
        <comment>new question 32.2: at to draw</comment>
        <translation>Після прийменника не ставлять «to» + дієслово: кажуть «good at drawing».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For skills, &quot;good&quot; is followed by &quot;at&quot;, and a verb after a preposition takes the -ing form: &quot;Sam is very good at drawing pictures.&quot;</source>
        <comment>new question 32.2</comment>
        <translation>Коли йдеться про вміння, після «good» вживають прийменник «at», а дієслово після прийменника має форму на -ing: «Sam is very good at drawing pictures.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Is having&quot; is the present, but the story is in the past (&quot;rang&quot;).</source>
        <comment>new question 33.1: is having, rang</comment>
        <translation>«Is having» — теперішній час, а розповідь іде про минуле («rang»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Rings&quot; is the present, but the story is in the past (&quot;was having&quot;).</source>
        <comment>new question 33.1: was having, rings</comment>
        <translation>«Rings» — теперішній час, а розповідь іде про минуле («was having»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the past continuous (was/were + -ing) for a longer action in progress and the past simple for short actions during it: &quot;While Kate was having a shower, her phone rang twice.&quot;</source>
        <comment>new question 33.1</comment>
        <translation>Вживайте Past Continuous (was/were + -ing) для довшої дії, яка тривала в той момент, і Past Simple для коротких дій, що відбулися під час неї: «While Kate was having a shower, her phone rang twice.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Was&quot; goes with I, he, she and it, but &quot;the children&quot; is plural (= they).</source>
        <comment>new question 33.2: was playing, started</comment>
        <translation>«Was» вживають з I, he, she та it, а «the children» — множина (= they).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Are playing&quot; is the present, but the story is in the past (&quot;started&quot;).</source>
        <comment>new question 33.2: are playing, started</comment>
        <translation>«Are playing» — теперішній час, а розповідь іде про минуле («started»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Playing&quot; needs &quot;were&quot; before it.</source>
        <comment>new question 33.2: playing, started</comment>
        <translation>Перед «playing» потрібно «were».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the past continuous for a longer action in progress and the past simple for a short action that interrupts it: &quot;The children were playing when it started to rain.&quot;</source>
        <comment>new question 33.2</comment>
        <translation>Вживайте Past Continuous для довшої дії, яка тривала в той момент, і Past Simple для короткої дії, що її перериває: «The children were playing when it started to rain.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Ago&quot; needs a time before it (&quot;two hours ago&quot;) and goes with the past simple.</source>
        <comment>new question 34.1: ago</comment>
        <translation>Перед «ago» потрібно вказати час («two hours ago»), і з ним вживають Past Simple.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Already&quot; is for something that has happened, usually in positive sentences: &quot;I&apos;ve already finished.&quot;</source>
        <comment>new question 34.1: already</comment>
        <translation>«Already» — про те, що вже сталося, зазвичай у стверджувальних реченнях: «I&apos;ve already finished.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Just&quot; goes before the past participle (&quot;I&apos;ve just finished&quot;); it does not end a negative like this.</source>
        <comment>new question 34.1: just</comment>
        <translation>«Just» ставлять перед дієприкметником минулого часу (третьою формою дієслова): «I&apos;ve just finished»; ним не закінчують таке заперечення.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In present perfect negatives and questions, &quot;yet&quot; goes at the end and means &quot;up to now&quot;: &quot;I haven&apos;t finished my homework yet.&quot;</source>
        <comment>new question 34.1</comment>
        <translation>У заперечних реченнях і запитаннях у Present Perfect слово «yet» стоїть у кінці й означає «до цього моменту» (у запереченні його перекладають як «ще»): «I haven&apos;t finished my homework yet.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Yet&quot; is for questions and negatives and goes at the end: &quot;We haven&apos;t bought them yet.&quot;</source>
        <comment>new question 34.2: yet</comment>
        <translation>«Yet» вживають у запитаннях і запереченнях, і воно стоїть у кінці: «We haven&apos;t bought them yet.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Ago&quot; follows a time (&quot;two days ago&quot;) and goes with the past simple, not with &quot;we&apos;ve&quot;.</source>
        <comment>new question 34.2: ago</comment>
        <translation>«Ago» стоїть після вказівки на час («two days ago») і вживається з Past Simple, а не з «we&apos;ve».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Already&quot; and &quot;just&quot; go between &quot;have&quot; and the past participle: &quot;We&apos;ve already bought the tickets&quot; (before now) and &quot;We&apos;ve just bought the tickets&quot; (a moment ago).</source>
        <comment>new question 34.2</comment>
        <translation>«Already» і «just» стоять між «have» і дієприкметником минулого часу (третьою формою дієслова): «We&apos;ve already bought the tickets» (раніше, до цього моменту) і «We&apos;ve just bought the tickets» (щойно, мить тому).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The present simple &quot;I get&quot; is not used for an offer made at this moment: we say &quot;I&apos;ll get&quot;.</source>
        <comment>new question 35.1: get</comment>
        <translation>Present Simple («I get») не вживають для пропозиції, зробленої просто в момент мовлення: кажуть «I&apos;ll get».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Got&quot; is the past, but the offer is about what you are going to do next.</source>
        <comment>new question 35.1: got</comment>
        <translation>«Got» — минулий час, а пропозиція стосується того, що ви зробите далі.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Getting&quot; needs &quot;am&quot; before it, and an offer made at this moment takes &quot;will&quot;.</source>
        <comment>new question 35.1: getting</comment>
        <translation>Перед «getting» потрібно «am», а для пропозиції, зробленої в момент мовлення, вживають «will».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;will&quot; for an offer or a decision made at the moment of speaking: &quot;Sit down and I&apos;ll get you a glass of water.&quot;</source>
        <comment>new question 35.1</comment>
        <translation>Вживайте «will» для пропозиції або рішення, зроблених просто в момент мовлення: «Sit down and I&apos;ll get you a glass of water.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;I&apos;m answer&quot; is not a verb form: &quot;am&quot; cannot go before &quot;answer&quot;.</source>
        <comment>new question 35.2: I&apos;m</comment>
        <translation>«I&apos;m answer» — такої форми дієслова немає: «am» не може стояти перед «answer».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The present simple &quot;I answer&quot; is not used for a decision made at this moment.</source>
        <comment>new question 35.2: I</comment>
        <translation>Present Simple («I answer») не вживають для рішення, ухваленого просто в момент мовлення.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Going&quot; needs &quot;to&quot; (&quot;I&apos;m going to&quot;), and it is for plans made before, not for a decision made now.</source>
        <comment>new question 35.2: I&apos;m going</comment>
        <translation>Після «going» потрібно «to» («I&apos;m going to»), і так кажуть про плани, складені заздалегідь, а не про рішення, ухвалене просто зараз.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You decide to answer the phone at the moment of speaking, so use &quot;will&quot;: &quot;OK, I&apos;ll answer it.&quot;</source>
        <comment>new question 35.2</comment>
        <translation>Ви вирішуєте відповісти на дзвінок просто в момент мовлення, тому вживайте «will»: «OK, I&apos;ll answer it.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;if&quot;, do not use &quot;will&quot; for the future: &quot;If you leave now...&quot;</source>
        <comment>new question 36.1: will leave</comment>
        <translation>Після «if» не вживайте «will» для майбутнього, хоча українською тут майбутній час («якщо ви зараз вийдете»): «If you leave now...»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With &quot;you&apos;ll&quot; in the other part, the &quot;if&quot; part needs the present simple, not a past form: &quot;If you leave now, you&apos;ll catch the bus.&quot;</source>
        <comment>new question 36.1: left</comment>
        <translation>Якщо в іншій частині стоїть «you&apos;ll», то в частині з «if» потрібен Present Simple, а не форма минулого часу: «If you leave now, you&apos;ll catch the bus.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Leaves&quot; is for he, she and it, but the subject here is &quot;you&quot;.</source>
        <comment>new question 36.1: leaves</comment>
        <translation>«Leaves» — для he, she та it, а підмет тут — «you».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In the first conditional, use the present simple after &quot;if&quot; and &quot;will&quot; in the other part: &quot;If you leave now, you&apos;ll catch the bus.&quot;</source>
        <comment>new question 36.1</comment>
        <translation>В умовних реченнях першого типу після «if» вживайте Present Simple, а в іншій частині — «will»: «If you leave now, you&apos;ll catch the bus.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Went&quot; is the past, but Sunday is in the future.</source>
        <comment>new question 36.2: went</comment>
        <translation>«Went» — минулий час, а неділя ще попереду.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Would&quot; is for situations that are not real, with a past form after &quot;if&quot;; &quot;is good&quot; needs &quot;will&quot;.</source>
        <comment>new question 36.2: would go</comment>
        <translation>«Would» — для нереальних ситуацій, і тоді після «if» стоїть форма минулого часу; з «is good» потрібно «will».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;will&quot;, use the verb without -ing: &quot;will go&quot;.</source>
        <comment>new question 36.2: will going</comment>
        <translation>Після «will» вживайте дієслово без -ing: «will go».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &quot;if&quot; part has the present simple (&quot;is good&quot;) for a real possibility in the future, so the other part has &quot;will&quot;: &quot;We will go to the beach if the weather is good.&quot;</source>
        <comment>new question 36.2</comment>
        <translation>У частині з «if» стоїть Present Simple («is good») — це реальна можливість у майбутньому, тому в іншій частині потрібно «will»: «We will go to the beach if the weather is good.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With &quot;would&quot; in the other part, the &quot;if&quot; part needs a past form: &quot;If I had&quot;.</source>
        <comment>new question 37.1: have, would</comment>
        <translation>Якщо в іншій частині стоїть «would», то в частині з «if» потрібна форма минулого часу: «If I had».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;If I had&quot; is a past form for something that is not real, so the other part needs &quot;would&quot;, not &quot;will&quot;.</source>
        <comment>new question 37.1: had, will</comment>
        <translation>«If I had» — форма минулого часу для нереальної ситуації, тому в іншій частині потрібно «would», а не «will».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We don&apos;t use &quot;would&quot; in the &quot;if&quot; part here.</source>
        <comment>new question 37.1: would have, would</comment>
        <translation>Тут у частині з «if» не вживають «would», хоча українською «б» є в обох частинах («якби..., я б...»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For something that is not real now, use a past form after &quot;if&quot; and &quot;would&quot; in the other part: &quot;If I had more free time, I would learn to play the guitar.&quot;</source>
        <comment>new question 37.1</comment>
        <translation>Для того, що зараз нереальне, вживайте після «if» форму минулого часу, а в іншій частині — «would»: «If I had more free time, I would learn to play the guitar.» (Українською: «Якби в мене було більше вільного часу...»)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With &quot;wouldn&apos;t&quot; in the other part, the &quot;if&quot; part needs a past form: &quot;If I were you&quot;.</source>
        <comment>new question 37.2: If I am you, I wouldn&apos;t drink so much coffee.</comment>
        <translation>Якщо в іншій частині стоїть «wouldn&apos;t», то в частині з «if» потрібна форма минулого часу: «If I were you».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We don&apos;t use &quot;would&quot; after &quot;if&quot; here: &quot;If I were you&quot;.</source>
        <comment>new question 37.2: If I would be you, I wouldn&apos;t drink so much coffee.</comment>
        <translation>Тут після «if» не вживають «would»: «If I were you».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;If I were you&quot;, the advice needs &quot;would&quot;: &quot;I wouldn&apos;t drink&quot;.</source>
        <comment>new question 37.2: If I were you, I don&apos;t drink so much coffee.</comment>
        <translation>Після «If I were you» у пораді потрібно «would»: «I wouldn&apos;t drink».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To give advice, we say &quot;If I were you, I would(n&apos;t) ...&quot;: &quot;were&quot; in the &quot;if&quot; part, also with &quot;I&quot;, and &quot;would&quot; in the other part.</source>
        <comment>new question 37.2</comment>
        <translation>Щоб дати пораду, кажуть «If I were you, I would(n&apos;t) ...» («На вашому місці я б (не) ...»): у частині з «if» стоїть «were», причому й з «I», а в іншій частині — «would».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Cheese makes&quot; would mean that cheese itself makes something.</source>
        <comment>new question 38.1: makes</comment>
        <translation>«Cheese makes» означало б, що сир сам щось робить.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Made&quot; needs &quot;is&quot; before it: &quot;Cheese is made.&quot;</source>
        <comment>new question 38.1: made</comment>
        <translation>Перед «made» потрібно «is»: «Cheese is made.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Cheese&quot; is uncountable and takes a singular verb, so it is &quot;is made&quot;, not &quot;are made&quot;.</source>
        <comment>new question 38.1: are made</comment>
        <translation>«Cheese» — незлічуваний іменник, і дієслово з ним стоїть в однині, тому «is made», а не «are made».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the passive (am/is/are + past participle) to say what happens to something: people make cheese from milk, so &quot;Cheese is made from milk.&quot;</source>
        <comment>new question 38.1</comment>
        <translation>Щоб сказати, що відбувається з предметом, вживайте пасивний стан (am/is/are + дієприкметник минулого часу, тобто третя форма дієслова): сир із молока роблять люди, тому кажуть «Cheese is made from milk.» Українською тут зазвичай кажуть без підмета («сир роблять із молока»), а англійською потрібен пасивний стан.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;These cars build&quot; would mean that the cars themselves build something.</source>
        <comment>new question 38.2: These cars build in Germany.</comment>
        <translation>«These cars build» означало б, що машини самі щось будують.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;are&quot;, the passive needs the past participle &quot;built&quot;, not &quot;build&quot;.</source>
        <comment>new question 38.2: These cars are build in Germany.</comment>
        <translation>У пасивному стані після «are» потрібен дієприкметник минулого часу «built», а не «build».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Are building&quot; would mean that the cars themselves are building something.</source>
        <comment>new question 38.2: These cars are building in Germany.</comment>
        <translation>«Are building» означало б, що машини самі зараз щось будують.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both are correct: the passive &quot;These cars are built in Germany&quot; (are + past participle) and &quot;They build these cars in Germany&quot;, where &quot;they&quot; means people in general.</source>
        <comment>new question 38.2</comment>
        <translation>Правильні обидва варіанти: пасивний стан «These cars are built in Germany» (are + дієприкметник минулого часу) і «They build these cars in Germany», де «they» означає «люди взагалі». Українською: «Ці машини виробляють у Німеччині».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Don&apos;t cut you&quot; is wrong: the person who cuts and the person who gets hurt are the same (&quot;you&quot;).</source>
        <comment>new question 39.1: you</comment>
        <translation>«Don&apos;t cut you» — неправильно: той, хто ріже, і той, хто може поранитися, — та сама людина («you»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Your&quot; needs a noun after it: &quot;Don&apos;t cut your finger.&quot;</source>
        <comment>new question 39.1: your</comment>
        <translation>Після «your» потрібен іменник: «Don&apos;t cut your finger.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We speak to Tom as &quot;you&quot;, so the pronoun is &quot;yourself&quot;, not &quot;himself&quot;.</source>
        <comment>new question 39.1: himself</comment>
        <translation>До Тома звертаються на «you», тому потрібно «yourself», а не «himself».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When the subject does the action to itself, we use a reflexive pronoun. In an order to one person, the subject is &quot;you&quot;: &quot;Don&apos;t cut yourself with it.&quot;</source>
        <comment>new question 39.1</comment>
        <translation>Коли підмет виконує дію над самим собою, вживають зворотний займенник. У наказі, зверненому до однієї людини, підмет — «you»: «Don&apos;t cut yourself with it.» (Українською: «Не поріжся».)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;We enjoyed us&quot; is wrong: &quot;we&quot; and the object are the same people.</source>
        <comment>new question 39.2: us</comment>
        <translation>«We enjoyed us» — неправильно: «we» і додаток — ті самі люди.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;We&quot; is more than one person, so the form ends in -selves: &quot;ourselves&quot;.</source>
        <comment>new question 39.2: ourself</comment>
        <translation>«We» — це більше ніж одна людина, тому форма закінчується на -selves: «ourselves».</translation>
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
        <translation>Після «enjoy» потрібен додаток, і коли ми маємо на увазі «добре провести час», цим додатком є зворотний займенник: «We really enjoyed ourselves.» (Українською: «Ми чудово провели час».)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Who&quot; is for people, not for things like keys.</source>
        <comment>new question 40.1: who</comment>
        <translation>«Who» — для людей, а не для предметів, як-от ключі, хоча українською в обох випадках кажуть «які».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;What&quot; cannot follow a noun to start a relative clause.</source>
        <comment>new question 40.1: what</comment>
        <translation>«What» не може стояти після іменника й починати означальне підрядне речення.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In relative clauses, use &quot;which&quot; or &quot;that&quot; for things: &quot;the keys which/that were on the kitchen table&quot;.</source>
        <comment>new question 40.1</comment>
        <translation>В означальних підрядних реченнях для предметів вживайте «which» або «that»: «the keys which/that were on the kitchen table».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Which&quot; is for things and animals, not for people like &quot;the man&quot;.</source>
        <comment>new question 40.2: The man which sold me this phone was very kind.</comment>
        <translation>«Which» — для предметів і тварин, а не для людей, як-от «the man».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Who&quot; is already the subject of &quot;sold&quot;, so we do not add &quot;he&quot;.</source>
        <comment>new question 40.2: The man who he sold me this phone was very kind.</comment>
        <translation>«Who» тут уже є підметом дієслова «sold», тому «he» не додають.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For people, a relative clause starts with &quot;who&quot; or &quot;that&quot;: &quot;The man who/that sold me this phone was very kind.&quot;</source>
        <comment>new question 40.2</comment>
        <translation>Коли йдеться про людей, означальне підрядне речення починається з «who» або «that»: «The man who/that sold me this phone was very kind.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Enjoy&quot; is followed by the -ing form, not by &quot;to&quot; + verb.</source>
        <comment>new question 41.1: to listen</comment>
        <translation>Після «enjoy» іде форма на -ing, а не «to» + дієслово.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Enjoy listen&quot; is not English: the second verb needs -ing.</source>
        <comment>new question 41.1: listen</comment>
        <translation>«Enjoy listen» англійською не кажуть: другому дієслову потрібне закінчення -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;enjoy&quot;, the second verb is never in the past.</source>
        <comment>new question 41.1: listened</comment>
        <translation>Після «enjoy» друге дієслово ніколи не стоїть у минулому часі.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some verbs, like &quot;enjoy&quot;, are followed only by the -ing form, never by &quot;to&quot; + verb: &quot;I enjoy listening to music.&quot;</source>
        <comment>new question 41.1</comment>
        <translation>Після деяких дієслів, як-от «enjoy», іде лише форма на -ing і ніколи не йде «to» + дієслово: «I enjoy listening to music.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Begin learn&quot; is not English: the second verb needs &quot;to&quot; or -ing.</source>
        <comment>new question 41.2: learn</comment>
        <translation>«Begin learn» англійською не кажуть: другому дієслову потрібне «to» або -ing.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;begin&quot;, the second verb is never in the past, even in a question with &quot;did&quot;.</source>
        <comment>new question 41.2: learnt</comment>
        <translation>Після «begin» друге дієслово ніколи не стоїть у минулому часі, навіть у запитанні з «did».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Begin&quot;, like &quot;start&quot;, can be followed by the to-infinitive or the -ing form with the same meaning, so &quot;begin to learn&quot; and &quot;begin learning&quot; are both correct.</source>
        <comment>new question 41.2</comment>
        <translation>Після «begin», як і після «start», може стояти інфінітив з часткою to або форма на -ing, і значення від цього не змінюється, тому «begin to learn» і «begin learning» — обидва варіанти правильні.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;He&apos;s been to work&quot; means he went and came back, but he isn&apos;t here.</source>
        <comment>new question 42.1: been</comment>
        <translation>«He&apos;s been to work» означає, що він сходив на роботу й повернувся, а його тут немає.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Went&quot; is the past simple; it cannot follow &quot;he&apos;s&quot; (= he has).</source>
        <comment>new question 42.1: went</comment>
        <translation>«Went» — це Past Simple; ця форма не може стояти після «he&apos;s» (= he has).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;he&apos;s&quot; (= he has), we need the past participle, not &quot;go&quot;.</source>
        <comment>new question 42.1: go</comment>
        <translation>Після «he&apos;s» (= he has) потрібен дієприкметник минулого часу (третя форма дієслова), а не «go».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;He&apos;s gone to work&quot; means he went there and is there now, so he isn&apos;t at home: he&apos;ll be back at six.</source>
        <comment>new question 42.1</comment>
        <translation>«He&apos;s gone to work» означає, що він пішов на роботу й зараз там, тому вдома його немає: він повернеться о шостій.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;I&apos;ve gone&quot; would mean I am at the dentist&apos;s now, but I am here talking about it.</source>
        <comment>new question 42.2: gone</comment>
        <translation>«I&apos;ve gone» означало б, що я зараз у стоматолога, а я тут і розповідаю про це.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Went&quot; is the past simple; it cannot follow &quot;I&apos;ve&quot; (= I have).</source>
        <comment>new question 42.2: went</comment>
        <translation>«Went» — це Past Simple; ця форма не може стояти після «I&apos;ve» (= I have).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;I&apos;ve been to the dentist&quot; means I went there and came back, so now I can say that my tooth feels better.</source>
        <comment>new question 42.2</comment>
        <translation>«I&apos;ve been to the dentist» означає, що я сходив до стоматолога й повернувся, тому тепер можу сказати, що із зубом уже набагато краще.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Don&apos;t have to&quot; means &quot;it is not necessary&quot;, but a secret is something you are not allowed to tell.</source>
        <comment>new question 43.1: don&apos;t have to</comment>
        <translation>«Don&apos;t have to» означає «немає потреби», а секрет — це те, що розповідати не можна.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the negative, &quot;not&quot; comes after &quot;must&quot;: &quot;must not&quot; or &quot;mustn&apos;t&quot;.</source>
        <comment>new question 43.1: not must</comment>
        <translation>У запереченні «not» стоїть після «must»: «must not» або «mustn&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Must&quot; is a modal verb, so it makes its negative with &quot;not&quot;, not with &quot;don&apos;t&quot;: &quot;You mustn&apos;t tell anyone.&quot;</source>
        <comment>new question 43.1: don&apos;t must</comment>
        <translation>«Must» — модальне дієслово, тому заперечення з ним утворюють за допомогою «not», а не «don&apos;t»: «You mustn&apos;t tell anyone.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Mustn&apos;t&quot; means &quot;it is not allowed&quot; or &quot;don&apos;t do it&quot;: it&apos;s a secret, so you mustn&apos;t tell anyone.</source>
        <comment>new question 43.1</comment>
        <translation>«Mustn&apos;t» означає «не можна» або «не робіть цього»: це секрет, тому нікому розповідати не можна.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With &quot;Lisa&quot; (= she), we use &quot;doesn&apos;t&quot;, not &quot;don&apos;t&quot;.</source>
        <comment>new question 43.2: don&apos;t have to</comment>
        <translation>З «Lisa» (= she) вживають «doesn&apos;t», а не «don&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Mustn&apos;t&quot; means &quot;it is not allowed&quot;, but getting up early on Saturday is only not necessary.</source>
        <comment>new question 43.2: mustn&apos;t</comment>
        <translation>«Mustn&apos;t» означає «не можна», а рано вставати в суботу просто не потрібно.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The negative of &quot;have to&quot; uses &quot;doesn&apos;t&quot;, not &quot;hasn&apos;t&quot;.</source>
        <comment>new question 43.2: hasn&apos;t to</comment>
        <translation>Заперечення від «have to» утворюють із «doesn&apos;t», а не з «hasn&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Doesn&apos;t have to&quot; means &quot;it is not necessary&quot;: tomorrow is Saturday, so Lisa doesn&apos;t need to get up early.</source>
        <comment>new question 43.2</comment>
        <translation>«Doesn&apos;t have to» означає «немає потреби»: завтра субота, тому Лізі не потрібно рано вставати.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Know&quot; is the present, but ten years up to now needs the present perfect.</source>
        <comment>new question 44.1: know</comment>
        <translation>«Know» — теперішній час, а для десяти років, які тривають аж дотепер, потрібен Present Perfect, хоча українською — «знаємо».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Know&quot; does not normally take &quot;am/is/are&quot; + -ing, and a period up to now needs &quot;have known&quot;.</source>
        <comment>new question 44.1: are knowing</comment>
        <translation>«Know» зазвичай не вживають у формі «am/is/are» + -ing, а для періоду аж до теперішнього моменту потрібно «have known».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;have&quot;, we need the past participle &quot;known&quot;, not &quot;know&quot;.</source>
        <comment>new question 44.1: have know</comment>
        <translation>Після «have» потрібен дієприкметник минулого часу «known», а не «know».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For a situation that started in the past and continues now, use the present perfect, with &quot;for&quot; and a period of time: &quot;We have known each other for ten years.&quot;</source>
        <comment>new question 44.1</comment>
        <translation>Для ситуації, що почалася в минулому й триває зараз, вживайте Present Perfect із «for» і періодом часу: «We have known each other for ten years.» Українською тут теперішній час («знаємо одне одного десять років»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;For&quot; goes with a period (&quot;for three years&quot;); a point in time like 2015 takes &quot;since&quot;.</source>
        <comment>new question 44.2: She has worked at the hospital for 2015.</comment>
        <translation>«For» вживають із періодом («for three years»), а з моментом часу, як-от 2015 рік, — «since».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;She works&quot; is the present, but from 2015 up to now needs the present perfect.</source>
        <comment>new question 44.2: She works at the hospital since 2015.</comment>
        <translation>«She works» — теперішній час, а для періоду з 2015 року до теперішнього моменту потрібен Present Perfect, хоча українською — «працює».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Since&quot; goes with a point in time (&quot;since 2015&quot;); a period takes &quot;for&quot;.</source>
        <comment>new question 44.2: She has worked at the hospital since three years.</comment>
        <translation>«Since» вживають із моментом часу («since 2015»), а з періодом — «for».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For a situation from the past up to now, use the present perfect with &quot;for&quot; + a period (&quot;for three years&quot;) or &quot;since&quot; + the time it started (&quot;since 2015&quot;).</source>
        <comment>new question 44.2</comment>
        <translation>Для ситуації, що триває з минулого до теперішнього моменту, вживайте Present Perfect із «for» + період («for three years») або «since» + момент, коли вона почалася («since 2015»).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Do&quot; is the present, but the question is about when you were a child.</source>
        <comment>new question 45.1: Do</comment>
        <translation>«Do» — теперішній час, а запитання стосується того часу, коли ви були дитиною.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions with &quot;use to&quot; are made with &quot;did&quot;, not with &quot;were&quot;.</source>
        <comment>new question 45.1: Were</comment>
        <translation>Запитання з «use to» утворюють за допомогою «did», а не «were».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Are&quot; is a present form of &quot;be&quot;; questions with &quot;use to&quot; are made with &quot;did&quot;.</source>
        <comment>new question 45.1: Are</comment>
        <translation>«Are» — форма дієслова «be» в теперішньому часі, а запитання з «use to» утворюють за допомогою «did».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions with &quot;used to&quot; are made with &quot;did&quot;, and then it is &quot;use to&quot; without -d: &quot;Did you use to live in a village?&quot;</source>
        <comment>new question 45.1</comment>
        <translation>Запитання з «used to» утворюють за допомогою «did», і тоді пишуть «use to» без -d: «Did you use to live in a village?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Use to&quot; is only correct after &quot;did&quot; or &quot;didn&apos;t&quot;: &quot;There didn&apos;t use to be...&quot;</source>
        <comment>new question 45.2: use to</comment>
        <translation>«Use to» правильне тільки після «did» або «didn&apos;t»: «There didn&apos;t use to be...»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Is used to&quot; means &quot;finds something normal&quot; and is followed by a noun or -ing, not by &quot;be&quot;.</source>
        <comment>new question 45.2: is used to</comment>
        <translation>«Is used to» означає, що щось для когось звичне, і після нього йде іменник або форма на -ing, а не «be».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Used to&quot; + verb is for situations in the past that are not true now: there was a cinema in our street, but there isn&apos;t now.</source>
        <comment>new question 45.2</comment>
        <translation>«Used to» + дієслово вживають для ситуацій у минулому, яких зараз уже немає: раніше на нашій вулиці був кінотеатр, а тепер його немає.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Too&quot; goes before the adjective (&quot;too small&quot;), not after it.</source>
        <comment>new question 46.1: too</comment>
        <translation>«Too» стоїть перед прикметником («too small»), а не після нього.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Very&quot; goes before the adjective (&quot;very big&quot;), never after it.</source>
        <comment>new question 46.1: very</comment>
        <translation>«Very» стоїть перед прикметником («very big») і ніколи — після нього.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So&quot; goes before the adjective (&quot;so big&quot;), never after it.</source>
        <comment>new question 46.1: so</comment>
        <translation>«So» стоїть перед прикметником («so big») і ніколи — після нього.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Enough&quot; comes after an adjective and can be followed by &quot;for&quot; + noun: &quot;The box isn&apos;t big enough for all these books.&quot;</source>
        <comment>new question 46.1</comment>
        <translation>«Enough» стоїть після прикметника (не так, як в українському «достатньо велика»), і після нього може йти «for» + іменник: «The box isn&apos;t big enough for all these books.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Enough&quot; comes after the adjective: &quot;old enough&quot;.</source>
        <comment>new question 46.2: Is your sister enough old to go to school?</comment>
        <translation>«Enough» стоїть після прикметника: «old enough».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before a verb we use &quot;to&quot;, not &quot;for&quot;: &quot;old enough to go&quot;.</source>
        <comment>new question 46.2: Is your sister old enough for go to school?</comment>
        <translation>Перед дієсловом вживають «to», а не «for»: «old enough to go».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;old enough&quot;, the verb needs &quot;to&quot;: &quot;old enough to go&quot;.</source>
        <comment>new question 46.2: Is your sister old enough go to school?</comment>
        <translation>Після «old enough» перед дієсловом потрібно «to»: «old enough to go».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Enough&quot; comes after an adjective and is followed by &quot;to&quot; + verb: &quot;Is your sister old enough to go to school?&quot;</source>
        <comment>new question 46.2</comment>
        <translation>«Enough» стоїть після прикметника, а після нього йде «to» + дієслово: «Is your sister old enough to go to school?»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Hasn&apos;t she&quot; is negative, but a negative sentence takes a positive tag.</source>
        <comment>new question 47.1: hasn&apos;t she</comment>
        <translation>«Hasn&apos;t she» — заперечення, а після заперечного речення розділове запитання (question tag) має бути стверджувальним.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sentence uses &quot;has&quot; (&quot;hasn&apos;t got&quot;), not &quot;do&quot;, so the tag uses &quot;has&quot;.</source>
        <comment>new question 47.1: does she</comment>
        <translation>У реченні є «has» («hasn&apos;t got»), а не «do», тому в розділовому запитанні (question tag) вживають «has».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sentence uses &quot;has&quot;, not &quot;be&quot;, so the tag cannot use &quot;is&quot;.</source>
        <comment>new question 47.1: is she</comment>
        <translation>У реченні є «has», а не «be», тому в розділовому запитанні (question tag) не може бути «is».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The question tag repeats the helping verb of the sentence (&quot;has&quot; from &quot;hasn&apos;t got&quot;) and turns negative into positive: &quot;Anna hasn&apos;t got a car, has she?&quot;</source>
        <comment>new question 47.1</comment>
        <translation>Розділове запитання (question tag) повторює допоміжне дієслово речення («has» з «hasn&apos;t got») і змінює заперечення на ствердження: «Anna hasn&apos;t got a car, has she?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sentence uses &quot;was&quot;, not &quot;did&quot;, so the tag uses &quot;was&quot;.</source>
        <comment>new question 47.2: didn&apos;t it</comment>
        <translation>У реченні є «was», а не «did», тому в розділовому запитанні (question tag) вживають «was».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no &quot;had&quot; in the sentence; the verb is &quot;was&quot;.</source>
        <comment>new question 47.2: hadn&apos;t it</comment>
        <translation>У реченні немає «had»: дієслово тут — «was».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After a positive sentence, the question tag is negative and repeats the verb and subject: &quot;was&quot; and &quot;it&quot;, so &quot;It was a great party, wasn&apos;t it?&quot;</source>
        <comment>new question 47.2</comment>
        <translation>Після стверджувального речення розділове запитання (question tag) має заперечну форму й повторює дієслово та підмет — «was» і «it»: «It was a great party, wasn&apos;t it?»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Than&quot; goes with forms like &quot;heavier&quot;: &quot;heavier than mine&quot;.</source>
        <comment>new question 48.1: as, than</comment>
        <translation>«Than» вживають із формами на кшталт «heavier»: «heavier than mine».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;More&quot; does not go with &quot;as&quot;, and with a short adjective we say &quot;heavier&quot;, not &quot;more heavy&quot;.</source>
        <comment>new question 48.1: more, as</comment>
        <translation>«More» не поєднується з «as», а від короткого прикметника кажуть «heavier», а не «more heavy».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;As heavy like mine&quot; is wrong: &quot;like&quot; does not follow &quot;as&quot; + adjective.</source>
        <comment>new question 48.1: as, like</comment>
        <translation>«As heavy like mine» — неправильно: «like» не ставлять після «as» + прикметник.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;as + adjective + as&quot; to say that two things are the same: &quot;Your bag is just as heavy as mine.&quot;</source>
        <comment>new question 48.1</comment>
        <translation>Вживайте «as + прикметник + as», щоб сказати, що дві речі однакові: «Your bag is just as heavy as mine.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Between &quot;as&quot; and &quot;as&quot; we use the adjective itself (&quot;cold&quot;), not &quot;colder&quot;.</source>
        <comment>new question 48.2: Today isn&apos;t as colder as yesterday.</comment>
        <translation>Між «as» і «as» ставлять сам прикметник («cold»), а не «colder».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;as cold&quot;, the second word is &quot;as&quot;, not &quot;than&quot;.</source>
        <comment>new question 48.2: Today isn&apos;t as cold than yesterday.</comment>
        <translation>Після «as cold» другим словом іде «as», а не «than».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first &quot;as&quot; is missing: &quot;as cold as&quot;.</source>
        <comment>new question 48.2: Today isn&apos;t cold as yesterday.</comment>
        <translation>Тут бракує першого «as»: «as cold as».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With &quot;not&quot;, &quot;as + adjective + as&quot; says that two things are not the same: &quot;Today isn&apos;t as cold as yesterday&quot; means it is warmer today.</source>
        <comment>new question 48.2</comment>
        <translation>З «not» конструкція «as + прикметник + as» показує, що дві речі не однакові: «Today isn&apos;t as cold as yesterday» («сьогодні не так холодно, як учора») означає, що сьогодні тепліше.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Say&quot; is not followed by the person: we &quot;tell someone&quot; the way.</source>
        <comment>new question 49.1: say</comment>
        <translation>Після «say» не ставлять людину, хоча українською кажемо «скажіть мені». Коли комусь пояснюють дорогу, кажуть «tell someone the way».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Speak&quot; is not followed by &quot;me the way&quot;: we &quot;speak to someone&quot;.</source>
        <comment>new question 49.1: speak</comment>
        <translation>Після «speak» не ставлять «me the way»: кажуть «speak to someone».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Talk&quot; needs &quot;to&quot; before the person (&quot;talk to me&quot;) and is not used for giving information like the way.</source>
        <comment>new question 49.1: talk</comment>
        <translation>Після «talk» перед людиною потрібне «to» («talk to me»), і це дієслово не вживають, щоб повідомити інформацію, наприклад як пройти кудись.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Tell&quot; is followed by the person and then the information: &quot;Can you tell me the way to the station?&quot;</source>
        <comment>new question 49.1</comment>
        <translation>Після «tell» іде людина, а потім те, що їй повідомляють: «Can you tell me the way to the station?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Tell&quot; needs the person after it: &quot;She told us that...&quot;</source>
        <comment>new question 49.2: told</comment>
        <translation>Після «tell» потрібна людина: «She told us that...»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Talk&quot; is not followed by &quot;that&quot; + the words someone says.</source>
        <comment>new question 49.2: talked</comment>
        <translation>Після «talk» не ставлять «that» + слова, які хтось каже.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Say&quot; is followed by what someone says, with no person after it: &quot;She said that she was tired.&quot;</source>
        <comment>new question 49.2</comment>
        <translation>Після «say» іде те, що хтось каже, а людину після нього не ставлять: «She said that she was tired.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Despite&quot; needs a noun after it, not subject + verb like &quot;she was&quot;.</source>
        <comment>new question 50.1: Despite</comment>
        <translation>Після «Despite» потрібен іменник, а не підмет + дієслово, як «she was».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;However&quot; cannot start the first part like this; it usually comes after a full stop, at the start of the second part: &quot;She was very tired. However, she finished her homework.&quot;</source>
        <comment>new question 50.1: However</comment>
        <translation>З «However» не можна так почати першу частину; зазвичай воно стоїть після крапки, на початку другої частини: «She was very tired. However, she finished her homework.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Because&quot; gives a reason, but being tired is not a reason to finish homework.</source>
        <comment>new question 50.1: Because</comment>
        <translation>«Because» вказує на причину, але втома — не причина доробити домашнє завдання.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Although&quot; + subject + verb shows a contrast: Maria was very tired, but she still finished her homework.</source>
        <comment>new question 50.1</comment>
        <translation>«Although» («хоча») + підмет + дієслово виражає протиставлення: Марія дуже втомилася, але все одно доробила домашнє завдання.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Although&quot; needs a subject and a verb after it (&quot;although the weather was bad&quot;), not just a noun.</source>
        <comment>new question 50.2: although</comment>
        <translation>Після «although» потрібні підмет і дієслово («although the weather was bad»), а не лише іменник.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To show a contrast here, &quot;but&quot; needs a subject and a verb after it: &quot;We enjoyed our holiday, but the weather was bad.&quot;</source>
        <comment>new question 50.2: but</comment>
        <translation>Щоб показати тут протиставлення, після «but» потрібні підмет і дієслово: «We enjoyed our holiday, but the weather was bad.»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Despite&quot; and &quot;in spite of&quot; are followed by a noun, not by subject + verb: &quot;We enjoyed our holiday despite / in spite of the bad weather.&quot;</source>
        <comment>new question 50.2</comment>
        <translation>Після «despite» і «in spite of» («попри», «незважаючи на») іде іменник, а не підмет + дієслово: «We enjoyed our holiday despite / in spite of the bad weather.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Hasn&apos;t eaten&quot; is the present perfect, but this is a story in the past (&quot;was&quot;).</source>
        <comment>new question 51.1: hasn&apos;t eaten</comment>
        <translation>«Hasn&apos;t eaten» — це Present Perfect, а тут розповідь про минуле («was»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Doesn&apos;t eat&quot; is the present, but the story is in the past.</source>
        <comment>new question 51.1: doesn&apos;t eat</comment>
        <translation>«Doesn&apos;t eat» — це теперішній час, а розповідь іде про минуле.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;had&quot;, we need the past participle &quot;eaten&quot;, not &quot;ate&quot;.</source>
        <comment>new question 51.1: hadn&apos;t ate</comment>
        <translation>Після «had» потрібен дієприкметник минулого часу (третя форма дієслова) «eaten», а не «ate».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the past perfect (had + past participle) for a time before another past moment: she ate nothing all day, and then she was hungry, so &quot;she hadn&apos;t eaten&quot;.</source>
        <comment>new question 51.1</comment>
        <translation>Використовуйте Past Perfect (had + дієприкметник минулого часу) для того, що було раніше за інший момент у минулому: увесь день вона нічого не їла, а потім була голодна, тому «she hadn&apos;t eaten». Українською в обох частинах речення просто минулий час.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Has lost&quot; is the present perfect, but the story is in the past (&quot;couldn&apos;t&quot;).</source>
        <comment>new question 51.2: has lost</comment>
        <translation>«Has lost» — це Present Perfect, а розповідь іде про минуле («couldn&apos;t»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;He was lost&quot; means he didn&apos;t know where he was; it cannot take &quot;his keys&quot; after it.</source>
        <comment>new question 51.2: was lost</comment>
        <translation>«He was lost» означає, що він заблукав; після цього не може стояти «his keys».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Have&quot; does not go with &quot;he&quot;, and the story is in the past.</source>
        <comment>new question 51.2: have lost</comment>
        <translation>«Have» не вживається з «he», і розповідь іде про минуле.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the past perfect for an action before another past action: Tom lost his keys first and then couldn&apos;t open the door, so &quot;he had lost his keys&quot;.</source>
        <comment>new question 51.2</comment>
        <translation>Використовуйте Past Perfect для дії, яка відбулася раніше за іншу дію в минулому: спочатку Том загубив ключі, а потім не зміг відчинити двері, тому «he had lost his keys».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;A little&quot; is for uncountable nouns like &quot;milk&quot;, but we can count eggs.</source>
        <comment>new question 52.1: a little</comment>
        <translation>«A little» — для незлічуваних іменників, як-от «milk», а яйця можна порахувати.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;A lot of&quot; means &quot;many&quot;, which does not fit &quot;only&quot; and &quot;we can&apos;t make a big cake&quot;.</source>
        <comment>new question 52.1: a lot of</comment>
        <translation>«A lot of» означає «багато», а це не пасує до «only» і «we can&apos;t make a big cake».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Much&quot; is for uncountable nouns, not for plural nouns like &quot;eggs&quot;.</source>
        <comment>new question 52.1: much</comment>
        <translation>«Much» — для незлічуваних іменників, а не для іменників у множині, як-от «eggs».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;a few&quot; with plural nouns that we can count, like &quot;eggs&quot;, to mean &quot;a small number&quot;: &quot;There are only a few eggs left.&quot;</source>
        <comment>new question 52.1</comment>
        <translation>Використовуйте «a few» зі злічуваними іменниками в множині, як-от «eggs», у значенні «кілька, невелика кількість»: «There are only a few eggs left.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Many&quot; is for plural nouns we can count, and &quot;money&quot; is uncountable.</source>
        <comment>new question 52.2: many</comment>
        <translation>«Many» — для злічуваних іменників у множині, а «money» — незлічуваний іменник.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;A few&quot; is for plural nouns (&quot;a few coins&quot;); &quot;money&quot; is uncountable.</source>
        <comment>new question 52.2: a few</comment>
        <translation>«A few» — для іменників у множині («a few coins»), а «money» — незлічуваний іменник.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Little&quot; without &quot;a&quot; means &quot;almost no&quot;, which does not fit &quot;so I can buy you a coffee&quot;.</source>
        <comment>new question 52.2: little</comment>
        <translation>«Little» без «a» означає «майже немає», а це не пасує до «so I can buy you a coffee».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;a little&quot; with uncountable nouns like &quot;money&quot; to mean &quot;a small amount, but some&quot;: &quot;I&apos;ve got a little money, so I can buy you a coffee.&quot;</source>
        <comment>new question 52.2</comment>
        <translation>Використовуйте «a little» з незлічуваними іменниками, як-от «money», у значенні «небагато, але є»: «I&apos;ve got a little money, so I can buy you a coffee.» Українською «гроші» — множина, а англійське «money» — незлічуваний іменник, тому з ним уживають «a little», а не «a few».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We say &quot;get to school&quot;, but &quot;get home&quot;: &quot;home&quot; does not take &quot;to&quot;.</source>
        <comment>new question 53.1: to</comment>
        <translation>Кажуть «get to school», але «get home»: перед «home» не ставлять «to».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;At home&quot; is for where someone is (&quot;I&apos;m at home&quot;), not for arriving there.</source>
        <comment>new question 53.1: at</comment>
        <translation>«At home» — про те, де людина перебуває («I&apos;m at home»), а не про те, як вона туди прибуває.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;In&quot; is for being inside a place (&quot;in the kitchen&quot;); after &quot;get&quot; (= arrive), &quot;home&quot; needs no preposition: &quot;get home&quot;.</source>
        <comment>new question 53.1: in</comment>
        <translation>«In» — про перебування всередині місця («in the kitchen»); після «get» (= прибути, дістатися) перед «home» прийменник не потрібен: «get home».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;get&quot; (= arrive), &quot;go&quot; and &quot;come&quot;, &quot;home&quot; needs no preposition: &quot;What time did you get home last night?&quot;</source>
        <comment>new question 53.1</comment>
        <translation>Після «get» (= прибути, дістатися), «go» і «come» перед «home» прийменник не потрібен: «What time did you get home last night?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;walk&quot;, &quot;home&quot; takes no &quot;to&quot;: &quot;We walked home.&quot;</source>
        <comment>new question 53.2: We walked to home after the film.</comment>
        <translation>Після «walk» перед «home» не ставлять «to»: «We walked home.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For the place where something is, we say &quot;at home&quot;, not &quot;in home&quot;.</source>
        <comment>new question 53.2: I left my phone in home.</comment>
        <translation>Про місце, де щось перебуває, кажуть «at home», а не «in home».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After verbs of movement like &quot;walk&quot; and &quot;arrive&quot;, &quot;home&quot; needs no preposition (&quot;She arrived home&quot;); for where someone is, we say &quot;at home&quot;: &quot;I was at home all day.&quot;</source>
        <comment>new question 53.2</comment>
        <translation>Після дієслів руху, як-от «walk» і «arrive», перед «home» прийменник не потрібен («She arrived home»), а про те, де людина перебуває, кажуть «at home»: «I was at home all day.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Turn down it&quot; is wrong: a pronoun like &quot;it&quot; goes before &quot;down&quot;.</source>
        <comment>new question 54.1: down it</comment>
        <translation>«Turn down it» — неправильно: займенник, як-от «it», ставлять перед «down».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Turn it up&quot; means &quot;make it louder&quot;, but the music is already too loud.</source>
        <comment>new question 54.1: it up</comment>
        <translation>«Turn it up» означає «зробити голосніше», а музика й так надто гучна.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Turn down&quot; means &quot;make quieter&quot;. A pronoun object goes in the middle: &quot;turn it down&quot;, &quot;turn them down&quot;.</source>
        <comment>new question 54.1</comment>
        <translation>Фразове дієслово «turn down» означає «зробити тихіше». Додаток-займенник ставимо посередині: «turn it down», «turn them down».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A pronoun like &quot;them&quot; goes between &quot;take&quot; and &quot;off&quot;: &quot;take them off&quot;.</source>
        <comment>new question 54.2: Take off them, please.</comment>
        <translation>Займенник, як-от «them», ставлять між «take» і «off»: «take them off».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Your shoes&quot; must stay together: &quot;take your shoes off&quot; or &quot;take off your shoes&quot;.</source>
        <comment>new question 54.2: Take your off shoes, please.</comment>
        <translation>«Your shoes» не можна розривати: «take your shoes off» або «take off your shoes».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With a noun, &quot;off&quot; can go after it (&quot;take your shoes off&quot;) or before it; with a pronoun, it must go after it: &quot;take them off&quot;.</source>
        <comment>new question 54.2</comment>
        <translation>Якщо додаток — іменник, «off» може стояти після нього («take your shoes off») або перед ним; якщо додаток — займенник, «off» ставлять тільки після нього: «take them off».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When &quot;who&quot; is the subject, we don&apos;t use &quot;did&quot;, and &quot;did&quot; never takes &quot;told&quot;.</source>
        <comment>new question 55.1: did told</comment>
        <translation>Коли «who» — підмет, «did» не вживають, і після «did» ніколи не буває «told».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The question is about the past (&quot;Was it Tom?&quot;), so the verb must be in the past.</source>
        <comment>new question 55.1: tell</comment>
        <translation>Запитання стосується минулого («Was it Tom?»), тому дієслово має бути в минулому часі.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Telling&quot; needs &quot;is&quot; or &quot;was&quot; before it.</source>
        <comment>new question 55.1: telling</comment>
        <translation>Перед «telling» потрібне «is» або «was».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In &quot;Who told you about the party?&quot;, &quot;who&quot; is the subject, so we use the normal past form with no &quot;did&quot;, as in a statement: &quot;Tom told me.&quot;</source>
        <comment>new question 55.1</comment>
        <translation>У запитанні «Who told you about the party?» слово «who» — підмет, тому вживаємо звичайну форму минулого часу без «did», як у стверджувальному реченні: «Tom told me.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Here &quot;who&quot; is the object (you phoned someone), so the question needs &quot;did&quot;: &quot;Who did you phone?&quot;</source>
        <comment>new question 55.2: Who you phoned last night?</comment>
        <translation>Тут «who» — додаток (ви комусь зателефонували), тому в запитанні потрібне «did»: «Who did you phone?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;did&quot;, use the verb without -ed: &quot;did you phone&quot;.</source>
        <comment>new question 55.2: Who did you phoned last night?</comment>
        <translation>Після «did» дієслово вживається без -ed: «did you phone».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Who phoned you?&quot; asks about the subject (someone phoned you), so it has no &quot;did&quot;. &quot;Who did you phone?&quot; asks about the object (you phoned someone), so it needs &quot;did&quot;.</source>
        <comment>new question 55.2</comment>
        <translation>«Who phoned you?» — запитання до підмета (хтось вам зателефонував), тому «did» не потрібне. «Who did you phone?» — запитання до додатка (ви комусь зателефонували), тому «did» потрібне.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Is the bus station&quot; is question word order, but after &quot;Do you know&quot; we use statement order.</source>
        <comment>new question 56.1: is the bus station</comment>
        <translation>«Is the bus station» — порядок слів запитання, а після «Do you know» потрібен порядок слів стверджувального речення.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The clause needs a verb after &quot;the bus station&quot;.</source>
        <comment>new question 56.1: the bus station</comment>
        <translation>У підрядному реченні після «the bus station» потрібне дієслово.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An indirect question has no &quot;does&quot;, and the verb here is &quot;is&quot;.</source>
        <comment>new question 56.1: does the bus station</comment>
        <translation>У непрямому запитанні немає «does», а дієслово тут — «is».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An indirect question, after a phrase like &quot;Do you know...&quot;, uses statement word order (subject + verb): &quot;where the bus station is&quot;.</source>
        <comment>new question 56.1</comment>
        <translation>У непрямому запитанні, після фрази на зразок «Do you know...», порядок слів такий, як у стверджувальному реченні (підмет + дієслово): «where the bus station is».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Does the next train leave&quot; is question word order; an indirect question has no &quot;does&quot;.</source>
        <comment>new question 56.2: does the next train leave</comment>
        <translation>«Does the next train leave» — порядок слів запитання; у непрямому запитанні немає «does».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The subject (&quot;the next train&quot;) must come before the verb.</source>
        <comment>new question 56.2: leaves the next train</comment>
        <translation>Підмет («the next train») має стояти перед дієсловом.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without &quot;does&quot;, the verb needs -s with &quot;the next train&quot; (= it).</source>
        <comment>new question 56.2: the next train leave</comment>
        <translation>Без «does» дієслову з «the next train» (= it) потрібне закінчення -s.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;Could you tell me...&quot;, the question word is followed by statement word order, with no &quot;does&quot;: &quot;when the next train leaves&quot;.</source>
        <comment>new question 56.2</comment>
        <translation>Після «Could you tell me...» за питальним словом іде порядок слів стверджувального речення, без «does»: «when the next train leaves».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Such&quot; goes before a noun (&quot;such bad weather&quot;), but here &quot;bad&quot; is alone.</source>
        <comment>new question 57.1: such</comment>
        <translation>«Such» ставлять перед іменником («such bad weather»), а тут «bad» стоїть без іменника.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Too&quot; means &quot;more than is good&quot;; it does not go with &quot;that&quot; to show a result.</source>
        <comment>new question 57.1: too</comment>
        <translation>«Too» означає «занадто», тобто більше, ніж слід; воно не вживається з «that», щоб показати результат.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Very&quot; only makes &quot;bad&quot; stronger; to show a result with &quot;that&quot;, we need &quot;so&quot;.</source>
        <comment>new question 57.1: very</comment>
        <translation>«Very» лише підсилює «bad»; щоб показати результат із «that», потрібне «so».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;so&quot; before an adjective alone, with &quot;that&quot; for the result: &quot;The weather was so bad that we stayed at home.&quot;</source>
        <comment>new question 57.1</comment>
        <translation>Перед прикметником без іменника використовуйте «so», а результат вводьте за допомогою «that»: «The weather was so bad that we stayed at home.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;So&quot; goes before an adjective alone (&quot;so nice that&quot;), not before adjective + noun.</source>
        <comment>new question 57.2: so</comment>
        <translation>«So» ставлять перед прикметником без іменника («so nice that»), а не перед прикметником з іменником.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;A&quot; is for one person or thing, but &quot;people&quot; is plural.</source>
        <comment>new question 57.2: such a</comment>
        <translation>«A» — для однієї людини чи речі, а «people» — множина.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use &quot;such&quot; before adjective + noun; with a plural noun there is no &quot;a&quot;: &quot;They&apos;re such nice people that everybody likes them.&quot;</source>
        <comment>new question 57.2</comment>
        <translation>Перед прикметником з іменником використовуйте «such»; з іменником у множині «a» не потрібне: «They&apos;re such nice people that everybody likes them.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Hardly&quot; is not the adverb of &quot;hard&quot;: it means &quot;almost not&quot;.</source>
        <comment>new question 58.1: hardly</comment>
        <translation>«Hardly» — не прислівник від «hard»: воно означає «майже не».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Good&quot; is an adjective, so it cannot describe the verb &quot;works&quot;.</source>
        <comment>new question 58.1: good</comment>
        <translation>«Good» — прикметник, тому воно не може описувати дієслово «works».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To say how someone works, use an adverb. The adverb &quot;hard&quot; has the same form as the adjective, and the adverb of &quot;good&quot; is &quot;well&quot;: &quot;works very hard / very well&quot;.</source>
        <comment>new question 58.1</comment>
        <translation>Щоб сказати, як хтось працює, використовуйте прислівник. Прислівник «hard» має ту саму форму, що й прикметник, а прислівник від «good» — «well»: «works very hard / very well».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;look&quot; meaning &quot;seem&quot;, we use an adjective, because it describes the person, not the action.</source>
        <comment>new question 58.2: sadly</comment>
        <translation>Після «look» у значенні «здаватися» (= seem) потрібен прикметник, бо він описує людину, а не дію.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Sadness&quot; is a noun, the name of the feeling; after &quot;very&quot; we need an adjective.</source>
        <comment>new question 58.2: sadness</comment>
        <translation>«Sadness» — іменник, назва почуття; після «very» потрібен прикметник.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verbs like &quot;look&quot; (= seem), &quot;feel&quot; and &quot;be&quot; are followed by an adjective, because it describes the person: &quot;You look very sad.&quot;</source>
        <comment>new question 58.2</comment>
        <translation>Після дієслів на зразок «look» (= seem), «feel» і «be» іде прикметник, бо він описує людину: «You look very sad.» Українською після «виглядати» і «почуватися» часто стоїть прислівник («гарно виглядаєте», «почуваюся погано»), а англійською — прикметник.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After &quot;might&quot;, use the verb without &quot;to&quot;.</source>
        <comment>new question 59.1: might to</comment>
        <translation>Після «might» ставте дієслово без «to».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Might&quot; is a modal verb and does not go after &quot;am&quot;.</source>
        <comment>new question 59.1: am might</comment>
        <translation>«Might» — модальне дієслово, і після «am» воно не ставиться.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Might&quot; and &quot;may&quot; are modal verbs for possibility, followed by the verb alone: &quot;I might / may be late&quot; means &quot;perhaps I will be late&quot;.</source>
        <comment>new question 59.1</comment>
        <translation>«Might» і «may» — модальні дієслова, які виражають можливість; після них іде інфінітив без частки to: «I might / may be late» означає «можливо, я запізнюся».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modal verbs like &quot;might&quot; never add -s, not even with &quot;she&quot;.</source>
        <comment>new question 59.2: She mights come to the party.</comment>
        <translation>Модальні дієслова, як-от «might», ніколи не мають закінчення -s, навіть із «she».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;might&quot;, the verb has no -s: &quot;might come&quot;.</source>
        <comment>new question 59.2: She might comes to the party.</comment>
        <translation>Після «might» дієслово стоїть без -s: «might come».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;might&quot;, use the verb without &quot;to&quot;.</source>
        <comment>new question 59.2: She might to come to the party.</comment>
        <translation>Після «might» ставте дієслово без «to».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Might&quot; has one form for every subject and is followed by the verb alone, with no &quot;to&quot; and no -s: &quot;She might come to the party.&quot;</source>
        <comment>new question 59.2</comment>
        <translation>«Might» має одну форму для будь-якого підмета, і після нього йде інфінітив без частки to і без -s: «She might come to the party.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Interesting&quot; describes the book, not how I feel: &quot;It&apos;s an interesting book.&quot;</source>
        <comment>new question 60.1: interesting</comment>
        <translation>«Interesting» описує книжку, а не те, що я відчуваю: «It&apos;s an interesting book.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Interest&quot; is a noun or a verb; after &quot;very&quot; we need an adjective.</source>
        <comment>new question 60.1: interest</comment>
        <translation>«Interest» — іменник або дієслово; після «very» потрібен прикметник.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjectives ending in -ed describe how a person feels; adjectives ending in -ing describe the thing that causes the feeling. So I am &quot;interested in&quot; the book.</source>
        <comment>new question 60.1</comment>
        <translation>Прикметники на -ed описують, що відчуває людина; прикметники на -ing описують те, що викликає почуття. Тому про себе кажемо «interested in»: «I&apos;m interested in this book» («мені цікава ця книжка»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is the other way round: the journey causes the feeling (&quot;tiring&quot;), and the people feel it (&quot;tired&quot;).</source>
        <comment>new question 60.2: tired, tiring</comment>
        <translation>Навпаки: поїздка викликає почуття («tiring»), а люди його відчувають («tired»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;We were tiring&quot; would mean that we made other people tired.</source>
        <comment>new question 60.2: tiring, tiring</comment>
        <translation>«We were tiring» означало б, що ми втомлювали інших людей.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Tired&quot; is how a person feels, so it does not describe the journey.</source>
        <comment>new question 60.2: tired, tired</comment>
        <translation>«Tired» — про те, що відчуває людина, тому це слово не описує поїздку.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The -ing adjective describes what causes the feeling (&quot;a tiring journey&quot;), and the -ed adjective describes how people feel (&quot;we were tired&quot;).</source>
        <comment>new question 60.2</comment>
        <translation>Прикметник на -ing описує те, що викликає почуття («a tiring journey» — «втомлива поїздка»), а прикметник на -ed — те, що відчувають люди («we were tired» — «ми втомилися»).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The present simple does not go with &quot;since we were at school&quot;.</source>
        <comment>new question 61.1: know</comment>
        <translation>Present Simple не поєднується з «since we were at school», хоча українською кажемо «знаю її ще зі школи».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Know&quot; is a state verb, so it is not used in the continuous, and the present continuous does not go with &quot;since&quot; either.</source>
        <comment>new question 61.1: am knowing</comment>
        <translation>«Know» — дієслово стану, тому його не вживають у формі Continuous, а Present Continuous до того ж не поєднується з «since».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Know&quot; is a state verb, so it has no continuous form, not even &quot;have been knowing&quot;.</source>
        <comment>new question 61.1: have been knowing</comment>
        <translation>«Know» — дієслово стану, тому форми Continuous у нього немає, навіть «have been knowing».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For a state that started in the past and continues now, use the present perfect with &quot;since&quot;. &quot;Know&quot; is a state verb, so only the simple form is possible: &quot;I have known Anna since we were at school together.&quot;</source>
        <comment>new question 61.1</comment>
        <translation>Для стану, який почався в минулому і триває зараз, із «since» використовуйте Present Perfect (українською тут теперішній час: «знаю Анну ще зі школи»). «Know» — дієслово стану, тому можлива лише форма Simple: «I have known Anna since we were at school together.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The present simple does not go with &quot;for six years&quot; when the time goes up to now.</source>
        <comment>new question 61.2: works</comment>
        <translation>Present Simple не поєднується з «for six years», коли цей час триває досі, хоча українською кажемо «працює шість років».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;For six years&quot; here means from six years ago up to now, so it needs the present perfect, simple or continuous (&quot;has worked&quot;, &quot;has been working&quot;), not the present continuous.</source>
        <comment>new question 61.2: is working</comment>
        <translation>«For six years» тут означає період, який почався шість років тому і триває досі, тому потрібен Present Perfect, Simple або Continuous («has worked», «has been working»), а не Present Continuous.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For an activity that started in the past and continues now, use the present perfect continuous or simple with &quot;for&quot;: with &quot;work&quot;, &quot;has been working&quot; and &quot;has worked&quot; are both correct.</source>
        <comment>new question 61.2</comment>
        <translation>Для дії, яка почалася в минулому і триває зараз, із «for» використовуйте Present Perfect Continuous або Present Perfect Simple (українською тут теперішній час: «працює вже шість років»). З дієсловом «work» правильні обидва варіанти: «has been working» і «has worked».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Has been raining&quot; is the present perfect continuous, which connects to now, so it does not fit the past &quot;were&quot;.</source>
        <comment>new question 62.1: has been raining</comment>
        <translation>«Has been raining» — це Present Perfect Continuous, він пов’язаний із теперішнім, тому не пасує до минулого часу «were».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Was&quot; cannot go before &quot;been&quot;; the past perfect continuous starts with &quot;had&quot;: &quot;had been raining&quot;.</source>
        <comment>new question 62.1: was been raining</comment>
        <translation>«Was» не може стояти перед «been»; Past Perfect Continuous починається з «had»: «had been raining».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the past perfect continuous (had been + -ing) for an activity that went on before a past moment and explains a past result: the streets were wet because it had been raining all night.</source>
        <comment>new question 62.1</comment>
        <translation>Використовуйте Past Perfect Continuous (had been + форма на -ing) для дії, яка тривала до певного моменту в минулому і пояснює результат у минулому (українською — просто «йшов дощ»): «the streets were wet because it had been raining all night».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Have been working&quot; is the present perfect continuous, which connects to now, so it does not fit the past &quot;were&quot;.</source>
        <comment>new question 62.2: have been working</comment>
        <translation>«Have been working» — це Present Perfect Continuous, він пов’язаний із теперішнім, тому не пасує до минулого часу «were».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Had been worked&quot; is passive, but they did the work themselves, so the verb needs the -ing form.</source>
        <comment>new question 62.2: had been worked</comment>
        <translation>«Had been worked» — це пасивний стан, а працювали вони самі, тому потрібна форма на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Were&quot; cannot go before &quot;been&quot;; the past perfect continuous starts with &quot;had&quot;.</source>
        <comment>new question 62.2: were been working</comment>
        <translation>«Were» не може стояти перед «been»; Past Perfect Continuous починається з «had».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The past perfect continuous (had been + -ing) explains a past result with an activity that went on before it: their hands were dirty because they had been working in the garden.</source>
        <comment>new question 62.2</comment>
        <translation>Past Perfect Continuous (had been + форма на -ing) пояснює результат у минулому дією, яка тривала до нього (українською — просто «працювали»): «their hands were dirty because they had been working in the garden».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Have done&quot; is about now, but &quot;by then&quot; means by six o&apos;clock, in the future.</source>
        <comment>new question 63.1: have done</comment>
        <translation>«Have done» — про теперішнє, а «by then» означає «до шостої години», тобто до моменту в майбутньому.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Had done&quot; is for the past, but &quot;after six&quot; and &quot;by then&quot; are in the future.</source>
        <comment>new question 63.1: had done</comment>
        <translation>«Had done» — про минуле, а «after six» і «by then» — про майбутнє.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;will have&quot; we need the past participle &quot;done&quot;, not the past simple &quot;did&quot;.</source>
        <comment>new question 63.1: will have did</comment>
        <translation>Після «will have» потрібен дієприкметник минулого часу (третя форма дієслова) «done», а не Past Simple «did».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the future perfect (will have + past participle) for an action that will be complete before a time in the future: &quot;I will have done all my work by then&quot; (by six o&apos;clock).</source>
        <comment>new question 63.1</comment>
        <translation>Використовуйте Future Perfect (will have + дієприкметник минулого часу, тобто третя форма дієслова) для дії, яка буде завершена до певного моменту в майбутньому: «I will have done all my work by then» (до шостої години).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Had completed&quot; is for the past, but &quot;next June&quot; is in the future.</source>
        <comment>new question 63.2: had completed</comment>
        <translation>«Had completed» — про минуле, а «next June» — про майбутнє.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Has completed&quot; is about now, not about a time in the future.</source>
        <comment>new question 63.2: has completed</comment>
        <translation>«Has completed» — про теперішнє, а не про момент у майбутньому.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;By&quot; + a future time (&quot;by next June&quot;) shows that an action will be complete before then, so use the future perfect: &quot;By next June, Maria will have completed her course at university.&quot;</source>
        <comment>new question 63.2</comment>
        <translation>«By» + момент у майбутньому («by next June») показує, що дія буде завершена до цього часу, тому потрібен Future Perfect: «By next June, Maria will have completed her course at university.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After &quot;when&quot; in a time clause, use a present tense, not &quot;will&quot;.</source>
        <comment>new question 64.1: will arrive</comment>
        <translation>Після «when» у підрядному реченні часу вживають теперішній час, а не «will».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Arrived&quot; is the past, but the arrival is still in the future.</source>
        <comment>new question 64.1: arrived</comment>
        <translation>«Arrived» — минулий час, а приїзд ще в майбутньому.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Going to&quot; is not used after &quot;when&quot; in a time clause; use the present simple.</source>
        <comment>new question 64.1: am going to arrive</comment>
        <translation>«Going to» не вживають після «when» у підрядному реченні часу; потрібен Present Simple.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;when&quot; and other time words, use a present tense for the future: &quot;I&apos;ll send you a message when I arrive at the hotel.&quot;</source>
        <comment>new question 64.1</comment>
        <translation>Після «when» та інших сполучників часу для майбутнього вживайте теперішній час (хоча українською тут майбутній час: «коли приїду»): «I&apos;ll send you a message when I arrive at the hotel.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The verbs are the wrong way round: &quot;will&quot; belongs with &quot;lend&quot;, not after &quot;after&quot;.</source>
        <comment>new question 64.2: lend, will read</comment>
        <translation>Дієслова переставлено: «will» має стояти з «lend», а не після «after».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do not use &quot;will&quot; after the time word &quot;after&quot;: say &quot;after I read it&quot;.</source>
        <comment>new question 64.2: will lend, will read</comment>
        <translation>Не вживайте «will» після сполучника часу «after»: кажуть «after I read it».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;after&quot; and other time words, use a present tense for the future: the present simple (&quot;after I read it&quot;) or the present perfect (&quot;after I have read it&quot;). &quot;Will&quot; goes in the main clause.</source>
        <comment>new question 64.2</comment>
        <translation>Після «after» та інших сполучників часу для майбутнього вживайте теперішній час (хоча українською тут майбутній час: «після того як прочитаю»): Present Simple («after I read it») або Present Perfect («after I have read it»). «Will» ставимо в головному реченні.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Knew&quot; after &quot;if&quot; is for an unreal present, but knowing about the party was in the past, so it needs &quot;had known&quot;.</source>
        <comment>new question 65.1: knew</comment>
        <translation>«Knew» після «if» — для нереального теперішнього, а тут ідеться про те, чи знав я про вечірку в минулому, тому потрібне «had known».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Would have&quot; is not used after &quot;if&quot; in this pattern.</source>
        <comment>new question 65.1: would have known</comment>
        <translation>У цій конструкції «would have» не вживають після «if».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unreal past after &quot;if&quot; needs the past perfect (&quot;had known&quot;), not &quot;have&quot;.</source>
        <comment>new question 65.1: have known</comment>
        <translation>Для нереального минулого після «if» потрібен Past Perfect («had known»), а не «have».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The third conditional is about an unreal past: &quot;if&quot; + past perfect, then &quot;would have&quot; + past participle: &quot;If I had known about the party, I would have come.&quot;</source>
        <comment>new question 65.1</comment>
        <translation>Умовні речення третього типу описують нереальне минуле: «if» + Past Perfect, потім «would have» + дієприкметник минулого часу (третя форма дієслова): «If I had known about the party, I would have come.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Would win&quot; and &quot;played&quot; are for an unreal present, but &quot;yesterday&quot; is in the past.</source>
        <comment>new question 65.2: would win, played</comment>
        <translation>«Would win» і «played» — для нереального теперішнього, а «yesterday» — про минуле.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The verbs are the wrong way round: &quot;had&quot; belongs after &quot;if&quot;, and &quot;would have&quot; belongs with &quot;won&quot;.</source>
        <comment>new question 65.2: had won, would have played</comment>
        <translation>Дієслова переставлено: «had» має стояти після «if», а «would have» — з «won».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Would have&quot; is not used after &quot;if&quot; in the third conditional; it needs the past perfect &quot;had played&quot;.</source>
        <comment>new question 65.2: would have won, would have played</comment>
        <translation>В умовних реченнях третього типу після «if» не вживають «would have»: потрібен Past Perfect «had played».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Yesterday&quot; makes this an unreal past, so use the third conditional: &quot;would have&quot; + past participle for the result and &quot;if&quot; + past perfect: &quot;They would have won the match yesterday if they had played better.&quot;</source>
        <comment>new question 65.2</comment>
        <translation>Через «yesterday» ідеться про нереальне минуле, тому потрібне умовне речення третього типу: у частині з результатом «would have» + дієприкметник минулого часу, а після «if» — Past Perfect: «They would have won the match yesterday if they had played better.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Fly&quot; is the present simple, but &quot;this time next week&quot; is in the future.</source>
        <comment>new question 66.1: fly</comment>
        <translation>«Fly» — це Present Simple, а «this time next week» — про майбутнє.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Will fly&quot; is for a whole future action, not one in progress at that moment.</source>
        <comment>new question 66.1: will fly</comment>
        <translation>«Will fly» описує майбутню дію цілком, а не дію, яка відбуватиметься саме в той момент.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the future continuous (will be + -ing form) for an action that will be in progress at a time in the future, such as &quot;this time next week&quot;: &quot;We will be flying over the Atlantic.&quot;</source>
        <comment>new question 66.1</comment>
        <translation>Future Continuous (will be + форма на -ing) вживаємо для дії, яка триватиме в певний момент у майбутньому, як-от «this time next week»: «We will be flying over the Atlantic.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Will watching&quot; has no &quot;be&quot;: the future continuous is &quot;will be&quot; + -ing form.</source>
        <comment>new question 66.2: will watching</comment>
        <translation>У «will watching» немає «be»: Future Continuous — це «will be» + форма на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Would&quot; is for imagined situations, not for a real plan for tonight.</source>
        <comment>new question 66.2: would be watching</comment>
        <translation>«Would» — для уявних ситуацій, а не для реального плану на сьогоднішній вечір.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;will be&quot; the verb needs the -ing form: &quot;will be watching&quot;.</source>
        <comment>new question 66.2: will be watch</comment>
        <translation>Після «will be» дієслову потрібна форма на -ing: «will be watching».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At nine tonight the match will be in progress, so use the future continuous (will be + -ing form): &quot;I will be watching the football match on TV.&quot;</source>
        <comment>new question 66.2</comment>
        <translation>О дев’ятій вечора матч саме триватиме, тому використовуйте Future Continuous (will be + форма на -ing): «I will be watching the football match on TV.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After a comma, &quot;that&quot; cannot start a clause about the idea before it.</source>
        <comment>new question 67.1: that</comment>
        <translation>Після коми «that» не може починати підрядне речення про попередню думку.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;What&quot; means &quot;the thing that&quot;; it cannot refer back to the words before it.</source>
        <comment>new question 67.1: what</comment>
        <translation>«What» означає «the thing that» (те, що); воно не може відсилати до слів перед ним.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Who&quot; is for people, but this clause is about the whole idea of the train being late.</source>
        <comment>new question 67.1: who</comment>
        <translation>«Who» — для людей, а це підрядне речення стосується всієї думки про те, що потяг запізнився.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A clause after a comma that comments on the whole idea before it starts with &quot;which&quot;: &quot;The train was an hour late, which meant that we missed the start&quot; = and that meant.</source>
        <comment>new question 67.1</comment>
        <translation>Підрядне речення після коми, яке коментує всю попередню думку, починається з «which»: «The train was an hour late, which meant that we missed the start» = «and that meant». Так передають українське «..., через що ми пропустили початок».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After a comma, &quot;that&quot; cannot start a clause about the whole idea before it.</source>
        <comment>new question 67.2: He passed all his exams, that surprised everyone.</comment>
        <translation>Після коми «that» не може починати підрядне речення про всю попередню думку.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;What&quot; means &quot;the thing that&quot;; it cannot refer back to &quot;he passed all his exams&quot;.</source>
        <comment>new question 67.2: He passed all his exams, what surprised everyone.</comment>
        <translation>«What» означає «the thing that» (те, що); воно не може відсилати до «he passed all his exams».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Which&quot; after a comma can refer to the whole idea before it: &quot;He passed all his exams, which surprised everyone&quot; = and that surprised everyone.</source>
        <comment>new question 67.2</comment>
        <translation>«Which» після коми може стосуватися всієї попередньої думки: «He passed all his exams, which surprised everyone» = «and that surprised everyone» (українською «..., що всіх здивувало»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Did the film start&quot; keeps the word order of a question; a reported question needs &quot;the film started&quot;.</source>
        <comment>new question 68.1: did the film start</comment>
        <translation>«Did the film start» зберігає порядок слів запитання; у непрямому запитанні потрібно «the film started».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Does the film start&quot; keeps question word order; after &quot;She asked me what time&quot;, use statement order.</source>
        <comment>new question 68.1: does the film start</comment>
        <translation>«Does the film start» зберігає порядок слів запитання; після «She asked me what time» потрібен порядок слів стверджувального речення.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In a reported question the subject comes before the verb, as in a statement, with no &quot;do&quot; or &quot;did&quot;, and after &quot;asked&quot; the tense usually moves back: &quot;She asked me what time the film started.&quot;</source>
        <comment>new question 68.1</comment>
        <translation>У непрямому запитанні підмет стоїть перед дієсловом, як у стверджувальному реченні, без «do» чи «did», а після «asked» час зазвичай зсувається в минуле (українською він не змінюється: «спитала, о котрій починається фільм»): «She asked me what time the film started.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Was I coming&quot; keeps question word order and has no &quot;if&quot; or &quot;whether&quot;.</source>
        <comment>new question 68.2: was I coming</comment>
        <translation>У «was I coming» збережено порядок слів запитання, і немає «if» чи «whether».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;That&quot; is for reported statements; a reported yes/no question needs &quot;if&quot; or &quot;whether&quot;.</source>
        <comment>new question 68.2: that I was coming</comment>
        <translation>«That» — для тверджень у непрямій мові, а непряме запитання, на яке відповідають «так» чи «ні», потребує «if» або «whether».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A reported yes/no question starts with &quot;if&quot; or &quot;whether&quot;, and the subject comes before the verb: &quot;Tom asked me if / whether I was coming to the party.&quot;</source>
        <comment>new question 68.2</comment>
        <translation>Непряме запитання, на яке відповідають «так» чи «ні», починається з «if» або «whether» (= чи), а підмет стоїть перед дієсловом: «Tom asked me if / whether I was coming to the party.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Who&quot; cannot show that the son is the woman&apos;s son.</source>
        <comment>new question 69.1: who</comment>
        <translation>«Who» не може показати, що це син саме цієї жінки.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Her&quot; cannot join the two clauses; a relative clause needs &quot;whose&quot; here.</source>
        <comment>new question 69.1: her</comment>
        <translation>«Her» не може з’єднати дві частини речення; тут в означальному підрядному реченні потрібне «whose».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Who&apos;s&quot; means &quot;who is&quot; or &quot;who has&quot;; it does not show possession.</source>
        <comment>new question 69.1: who&apos;s</comment>
        <translation>«Who&apos;s» означає «who is» або «who has»; належності воно не виражає.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use &quot;whose&quot; in a relative clause to show possession: the son is the woman&apos;s son, so &quot;a woman whose son is a famous actor&quot;.</source>
        <comment>new question 69.1</comment>
        <translation>Щоб показати належність, в означальному підрядному реченні використовуйте «whose» (= чий, у якої): це син тієї жінки, тому «a woman whose son is a famous actor».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Which&quot; cannot show that the offices belong to the company.</source>
        <comment>new question 69.2: which</comment>
        <translation>«Which» не може показати, що офіси належать компанії.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Its&quot; cannot join the clause to &quot;the company&quot;; a relative clause needs &quot;whose&quot;.</source>
        <comment>new question 69.2: its</comment>
        <translation>«Its» не може приєднати підрядне речення до «the company»; в означальному підрядному реченні потрібне «whose».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;That&apos;s&quot; means &quot;that is&quot;; it does not show possession.</source>
        <comment>new question 69.2: that&apos;s</comment>
        <translation>«That&apos;s» означає «that is»; належності воно не виражає.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Whose&quot; shows possession for things as well as people: the offices belong to the company, so &quot;the company, whose offices are in Leeds&quot;.</source>
        <comment>new question 69.2</comment>
        <translation>«Whose» виражає належність не лише людям, а й речам: офіси належать компанії, тому «the company, whose offices are in Leeds».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Use to&quot;, without -d, is only correct after &quot;did&quot; or &quot;didn&apos;t&quot;.</source>
        <comment>new question 70.1: use to</comment>
        <translation>«Use to» без -d правильне лише після «did» або «didn&apos;t».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Are used to&quot; means &quot;are familiar with&quot; and is followed by a noun or -ing, not by &quot;go&quot;.</source>
        <comment>new question 70.1: are used to</comment>
        <translation>«Are used to» означає «звикли до чогось», і після нього йде іменник або форма на -ing, а не «go».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;We go&quot; is a present habit, but &quot;when we were children&quot; is in the past.</source>
        <comment>new question 70.1: - (=nothing)</comment>
        <translation>«We go» — теперішня звичка, а «when we were children» — про минуле.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Used to&quot; + base verb is for a past habit that has stopped: &quot;When we were children, we used to go to the beach every summer.&quot;</source>
        <comment>new question 70.1</comment>
        <translation>«Used to» + інфінітив без частки to означає звичку в минулому, якої вже немає: «When we were children, we used to go to the beach every summer.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;did&quot;, the verb has no -d, so it is &quot;use to&quot;, not &quot;used to&quot;.</source>
        <comment>new question 70.2: used to</comment>
        <translation>Після «did» дієслово вживається без -d, тому тут «use to», а не «used to».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After &quot;did&quot;, &quot;used to&quot; loses its -d: &quot;Did you use to have long hair?&quot; With nothing in the gap, &quot;Did you have long hair when you were at school?&quot; is also correct.</source>
        <comment>new question 70.2</comment>
        <translation>Після «did» «used to» втрачає -d: «Did you use to have long hair?» Якщо пропуск залишити порожнім, запитання «Did you have long hair when you were at school?» теж правильне.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This &quot;to&quot; is a preposition, not the &quot;to&quot; of an infinitive, so the base verb &quot;get&quot; cannot follow it.</source>
        <comment>new question 71.1: get</comment>
        <translation>Тут «to» — прийменник, а не частка інфінітива, тому після нього не може стояти «get» (інфінітив без частки to).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Used to&quot; already has its &quot;to&quot;, and that &quot;to&quot; is a preposition, so the -ing form follows.</source>
        <comment>new question 71.1: to get</comment>
        <translation>«Used to» вже має своє «to», і це «to» — прийменник, тому після нього йде форма на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Got&quot; is the past simple; after a preposition we need a noun or an -ing form.</source>
        <comment>new question 71.1: got</comment>
        <translation>«Got» — це Past Simple, а після прийменника потрібен іменник або форма на -ing.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Be used to&quot; means that something is familiar. Its &quot;to&quot; is a preposition, so a noun or the -ing form follows: &quot;I&apos;m used to getting up early.&quot;</source>
        <comment>new question 71.1</comment>
        <translation>«Be used to» означає, що щось стало звичним. «To» тут — прийменник, тому після нього йде іменник або форма на -ing: «I&apos;m used to getting up early.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After &quot;be used to&quot;, use the -ing form: &quot;used to living&quot;, not &quot;used to live&quot;.</source>
        <comment>new question 71.2: I&apos;m used to live in a big city.</comment>
        <translation>Після «be used to» потрібна форма на -ing: «used to living», а не «used to live».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without &quot;am&quot;, &quot;used to&quot; is for a past habit and takes the base verb; &quot;used to living&quot; needs &quot;I&apos;m&quot;.</source>
        <comment>new question 71.2: I used to living in a big city.</comment>
        <translation>Без «am» «used to» означає звичку в минулому, і після нього йде інфінітив без частки to; для «used to living» потрібне «I&apos;m».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Be used to&quot; means that something is familiar. Its &quot;to&quot; is a preposition, so a noun (&quot;the noise&quot;) or the -ing form (&quot;living&quot;) follows: &quot;I&apos;m used to the noise&quot;, &quot;I&apos;m used to living in a big city&quot;.</source>
        <comment>new question 71.2</comment>
        <translation>«Be used to» означає, що щось стало звичним. «To» тут — прийменник, тому після нього йде іменник («the noise») або форма на -ing («living»): «I&apos;m used to the noise.» і «I&apos;m used to living in a big city.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Remember + to-infinitive&quot; is for something you must still do, but here the locking is already in the past.</source>
        <comment>new question 72.1: to lock</comment>
        <translation>«Remember + інфінітив з часткою to» — про те, що ще треба зробити, а тут двері вже замкнули раніше, у минулому.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;remember&quot;, the verb needs &quot;to&quot; or -ing, not the base form alone.</source>
        <comment>new question 72.1: lock</comment>
        <translation>Після «remember» дієслово має бути з «to» або з -ing, а не просто інфінітивом без частки to.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Remember + -ing&quot; is for remembering something you did in the past: &quot;I clearly remember locking the door&quot; (I locked it, and I can still see that moment).</source>
        <comment>new question 72.1</comment>
        <translation>«Remember + -ing» — це пам’ятати те, що ви зробили в минулому: «I clearly remember locking the door» (я замкнув двері й досі бачу цю мить перед очима).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Forget + -ing&quot; is about something you did in the past, but the bread is not bought yet.</source>
        <comment>new question 72.2: buying</comment>
        <translation>«Forget + -ing» — про те, що ви зробили в минулому, а хліб ще не куплено.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;forget&quot;, a verb takes &quot;to&quot; or -ing, never the base form alone: &quot;forget to buy&quot;.</source>
        <comment>new question 72.2: buy</comment>
        <translation>Після «forget» дієслово вживається з «to» або з -ing, але ніколи не як інфінітив без частки to: «forget to buy».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Forget + to-infinitive&quot; is about something you must do: &quot;Don&apos;t forget to buy some bread&quot; = remember to buy it.</source>
        <comment>new question 72.2</comment>
        <translation>«Forget + інфінітив з часткою to» — про те, що ви маєте зробити: «Don&apos;t forget to buy some bread» = «remember to buy it» (не забудьте купити хліба).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Needn&apos;t have&quot; is for something you did that was not necessary; it does not say that something was impossible.</source>
        <comment>new question 73.1: needn&apos;t</comment>
        <translation>«Needn&apos;t have» вживають про те, що ви зробили, хоча потреби в цьому не було; воно не означає, що щось було неможливим.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Didn&apos;t have seen&quot; is not a correct form: &quot;didn&apos;t&quot; is followed by the base verb (&quot;didn&apos;t see&quot;).</source>
        <comment>new question 73.1: didn&apos;t</comment>
        <translation>«Didn&apos;t have seen» — неправильна форма: після «didn&apos;t» уживається інфінітив без частки to («didn&apos;t see»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To say that you are sure something did not happen in the past, use &quot;can&apos;t have&quot; or &quot;couldn&apos;t have&quot; + past participle: you can&apos;t / couldn&apos;t have seen Anna, because she was in Spain.</source>
        <comment>new question 73.1</comment>
        <translation>Щоб висловити впевненість, що чогось у минулому не відбулося, використовуйте «can&apos;t have» або «couldn&apos;t have» + дієприкметник минулого часу: «you can&apos;t / couldn&apos;t have seen Anna», бо вона була в Іспанії.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Can&apos;t have&quot; means that something was impossible, but the wet grass shows that it rained.</source>
        <comment>new question 73.2: can&apos;t</comment>
        <translation>«Can&apos;t have» означає, що щось було неможливим, а мокра трава показує, що дощ був.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Needn&apos;t have&quot; is for something that happened but was not necessary; it is not a guess about the past.</source>
        <comment>new question 73.2: needn&apos;t</comment>
        <translation>«Needn&apos;t have» вживають про те, що сталося, хоча потреби в цьому не було; це не припущення про минуле.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To say that you are almost sure about something in the past, use &quot;must have&quot; + past participle: the grass is wet, so it must have rained.</source>
        <comment>new question 73.2</comment>
        <translation>Щоб сказати, що ви майже впевнені в чомусь, що стосується минулого, використовуйте «must have» + дієприкметник минулого часу (українською «мабуть, уночі йшов дощ»): трава мокра, отже, «it must have rained».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Couldn&apos;t have&quot; says that something was impossible, but we really did cook all that food.</source>
        <comment>new question 74.1: couldn&apos;t</comment>
        <translation>«Couldn&apos;t have» означає, що щось було неможливим, а ми справді приготували всю цю їжу.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Didn&apos;t need have cooked&quot; is not a correct form; we say &quot;didn&apos;t need to cook&quot;.</source>
        <comment>new question 74.1: didn&apos;t need</comment>
        <translation>«Didn&apos;t need have cooked» — неправильна форма; кажуть «didn&apos;t need to cook».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Needn&apos;t have&quot; + past participle means you did something, but it was not necessary: we cooked a lot of food, but half the guests didn&apos;t come.</source>
        <comment>new question 74.1</comment>
        <translation>«Needn&apos;t have» + дієприкметник минулого часу означає, що ви щось зробили, але потреби в цьому не було (українською «дарма ми стільки готували»): ми приготували багато їжі, а половина гостей не прийшла.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Needn&apos;t&quot; needs &quot;have&quot; before the past participle: &quot;needn&apos;t have hurried&quot;.</source>
        <comment>new question 74.2: I needn&apos;t hurried: the train was late.</comment>
        <translation>Між «needn&apos;t» і дієприкметником минулого часу має стояти «have»: «needn&apos;t have hurried».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;didn&apos;t need&quot; we use &quot;to&quot; + verb: &quot;I didn&apos;t need to hurry&quot;.</source>
        <comment>new question 74.2: I didn&apos;t need have hurried: the train was late.</comment>
        <translation>Після «didn&apos;t need» уживається «to» + дієслово: «I didn&apos;t need to hurry».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Needn&apos;t&quot; is a modal verb here, so no &quot;to&quot; follows it.</source>
        <comment>new question 74.2: I needn&apos;t to have hurried: the train was late.</comment>
        <translation>«Needn&apos;t» тут — модальне дієслово, тому після нього не ставиться «to».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Needn&apos;t have&quot; + past participle means you did something that was not necessary: I hurried, but the train was late, so there was no need.</source>
        <comment>new question 74.2</comment>
        <translation>«Needn&apos;t have» + дієприкметник минулого часу означає, що ви зробили те, у чому не було потреби: я поспішав, а потяг запізнився, тож поспішати було не треба.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;I wish&quot;, a present situation takes a past form, not the present &quot;have&quot;.</source>
        <comment>new question 75.1: have</comment>
        <translation>Після «I wish» ситуацію в теперішньому виражають формою минулого часу, а не теперішнім «have».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Will&quot; is for a real future; after &quot;I wish&quot;, a present situation takes the past &quot;had&quot;.</source>
        <comment>new question 75.1: will have</comment>
        <translation>«Will» вживають для реального майбутнього, а після «I wish» ситуацію в теперішньому виражають формою минулого часу — «had».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We do not use &quot;would&quot; after &quot;I wish I&quot; for a state like &quot;have&quot;.</source>
        <comment>new question 75.1: would have</comment>
        <translation>Після «I wish I» не вживають «would» з дієсловом стану, таким як «have».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To wish that a present situation were different, use &quot;wish&quot; + past simple: &quot;I wish I had a bigger flat&quot; (but I don&apos;t).</source>
        <comment>new question 75.1</comment>
        <translation>Якщо ви хочете, щоб ситуація в теперішньому була іншою, використовуйте «wish» + Past Simple (хоча українською тут теперішній час: «шкода, що в мене немає більшої квартири»): «I wish I had a bigger flat» (але її в мене немає).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After &quot;wish&quot;, a present situation takes a past form, not the present &quot;doesn&apos;t live&quot;.</source>
        <comment>new question 75.2: doesn&apos;t live</comment>
        <translation>Після «wish» ситуацію в теперішньому виражають формою минулого часу, а не теперішнім «doesn&apos;t live».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We do not use &quot;would&quot; after &quot;she wishes she&quot; for her own situation.</source>
        <comment>new question 75.2: wouldn&apos;t live</comment>
        <translation>Після «she wishes she» не вживають «would», коли йдеться про її власну ситуацію.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Wish&quot; + past simple is for a present situation that we want to be different: she lives far away now, so &quot;she wishes she didn&apos;t live so far away&quot;.</source>
        <comment>new question 75.2</comment>
        <translation>«Wish» + Past Simple вживають про ситуацію в теперішньому, яку ми хотіли б змінити (хоча українською «шкодує, що живе» — теперішній час): вона зараз живе далеко, тому «she wishes she didn&apos;t live so far away».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;A little&quot; is for uncountable nouns, but &quot;minutes&quot; is a plural countable noun.</source>
        <comment>new question 76.1: a little</comment>
        <translation>«A little» вживається з незлічуваними іменниками, а «minutes» — злічуваний іменник у множині.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Much&quot; is for uncountable nouns, but &quot;minutes&quot; can be counted.</source>
        <comment>new question 76.1: much</comment>
        <translation>«Much» вживається з незлічуваними іменниками, а «minutes» можна порахувати.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Little&quot; is for uncountable nouns and means &quot;not much&quot;; minutes can be counted.</source>
        <comment>new question 76.1: little</comment>
        <translation>«Little» вживається з незлічуваними іменниками й означає «not much» (мало), а хвилини можна порахувати.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;A few&quot; means &quot;some, a small number&quot; and goes with plural countable nouns like &quot;minutes&quot;: &quot;We&apos;ve only got a few minutes.&quot;</source>
        <comment>new question 76.1</comment>
        <translation>«A few» означає «some, a small number» (кілька, невелика кількість) і вживається зі злічуваними іменниками в множині, як-от «minutes»: «We&apos;ve only got a few minutes.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;A few&quot; is for plural countable nouns, but &quot;time&quot; here is uncountable.</source>
        <comment>new question 76.2: a few</comment>
        <translation>«A few» вживається зі злічуваними іменниками в множині, а «time» тут — незлічуваний іменник.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Little&quot; means &quot;not much, not enough&quot;, which does not fit &quot;so let&apos;s have a coffee&quot;.</source>
        <comment>new question 76.2: little</comment>
        <translation>«Little» означає «not much, not enough» (мало, недостатньо), а це не пасує до «so let&apos;s have a coffee».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;A little&quot; means &quot;some, a small amount&quot; and goes with uncountable nouns like &quot;time&quot;: we have some time, so we can have a coffee.</source>
        <comment>new question 76.2</comment>
        <translation>«A little» означає «some, a small amount» (трохи, невелика кількість) і вживається з незлічуваними іменниками, як-от «time»: час у нас є, тож можна випити кави.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Biggest&quot; and &quot;most&quot; are superlatives, but this pattern needs comparatives.</source>
        <comment>new question 77.1: biggest, most</comment>
        <translation>«Biggest» і «most» — це найвищий ступінь порівняння, а в цій конструкції потрібен вищий.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Big&quot; is a short adjective, so its comparative is &quot;bigger&quot;, not &quot;more big&quot;.</source>
        <comment>new question 77.1: more big, more</comment>
        <translation>«Big» — короткий прикметник, тому його вищий ступінь — «bigger», а не «more big».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both parts need a comparative: &quot;most&quot; is a superlative, so use &quot;more&quot;.</source>
        <comment>new question 77.1: bigger, most</comment>
        <translation>В обох частинах потрібен вищий ступінь: «most» — це найвищий ступінь, тому потрібне «more».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pattern &quot;the + comparative ..., the + comparative&quot; shows that two things change together: &quot;The bigger the room, the more it costs.&quot;</source>
        <comment>new question 77.1</comment>
        <translation>Конструкція «the + вищий ступінь ..., the + вищий ступінь» (чим ..., тим ...) показує, що дві речі змінюються разом: «The bigger the room, the more it costs.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Both parts of this pattern need &quot;the&quot;: &quot;The older ..., the happier ...&quot;.</source>
        <comment>new question 77.2: Older he gets, happier he is.</comment>
        <translation>В обох частинах цієї конструкції потрібен артикль «the»: «The older ..., the happier ...»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Old&quot; is a short adjective, so its comparative is &quot;older&quot;, not &quot;more old&quot;.</source>
        <comment>new question 77.2: The more old he gets, the happier he is.</comment>
        <translation>«Old» — короткий прикметник, тому його вищий ступінь — «older», а не «more old».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;More happier&quot; uses two comparatives together, which is always wrong.</source>
        <comment>new question 77.2: The older he gets, the more happier he is.</comment>
        <translation>«More happier» поєднує дві форми вищого ступеня, а так завжди неправильно.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the pattern &quot;the + comparative ..., the + comparative&quot;, each part starts with &quot;the&quot;: &quot;The older he gets, the happier he is.&quot;</source>
        <comment>new question 77.2</comment>
        <translation>У конструкції «the + вищий ступінь ..., the + вищий ступінь» (чим ..., тим ...) кожна частина починається з «the»: «The older he gets, the happier he is.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pronoun like &quot;it&quot; cannot go after &quot;back&quot;; say &quot;give it back&quot;.</source>
        <comment>new question 78.1: back it</comment>
        <translation>Займенник на зразок «it» не може стояти після «back»: треба «give it back».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Give back&quot; needs an object here, the book: &quot;given it back&quot;.</source>
        <comment>new question 78.1: back</comment>
        <translation>Тут дієслову «give back» потрібен додаток — книжка: «given it back».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With a phrasal verb like &quot;give back&quot;, a pronoun object goes between the verb and &quot;back&quot;: &quot;He still hasn&apos;t given it back to me.&quot;</source>
        <comment>new question 78.1</comment>
        <translation>У фразовому дієслові на зразок «give back» (повертати) займенник-додаток ставиться між дієсловом і «back»: «He still hasn&apos;t given it back to me.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Take up&quot; means to start a hobby or activity, not to look like someone.</source>
        <comment>new question 78.2: up</comment>
        <translation>«Take up» означає почати займатися хобі чи якоюсь діяльністю, а не бути схожим на когось.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Take off&quot; means to remove clothes or to leave the ground, not to look like someone.</source>
        <comment>new question 78.2: off</comment>
        <translation>«Take off» означає знімати одяг або злітати, а не бути схожим на когось.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Take on&quot; means to accept work or give someone a job, not to look like someone.</source>
        <comment>new question 78.2: on</comment>
        <translation>«Take on» означає братися за роботу або брати когось на роботу, а не бути схожим на когось.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Take after&quot; someone means to look or be like an older person in your family: &quot;Anna really takes after her mother.&quot;</source>
        <comment>new question 78.2</comment>
        <translation>«Take after» когось означає бути схожим зовнішністю чи вдачею на старшого члена своєї родини (удатися в когось): «Anna really takes after her mother.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wrong way round: &quot;in 2015&quot; needs &quot;moved&quot;, and &quot;ever since&quot; needs &quot;has lived&quot;.</source>
        <comment>new question 79.1: has moved, lived</comment>
        <translation>Усе навпаки: з «in 2015» потрібна форма «moved», а з «ever since» — «has lived».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Ever since&quot; means up to now, so it needs the present perfect, not &quot;lived&quot;.</source>
        <comment>new question 79.1: moved, lived</comment>
        <translation>«Ever since» означає «відтоді й дотепер», тому потрібен Present Perfect, а не «lived».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;In 2015&quot; is a finished past time, so it needs &quot;moved&quot;, not &quot;has moved&quot;.</source>
        <comment>new question 79.1: has moved, has lived</comment>
        <translation>«In 2015» — це завершений час у минулому, тому потрібна форма «moved», а не «has moved».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the past simple with a finished past time (&quot;moved to London in 2015&quot;) and the present perfect for a period up to now (&quot;has lived there ever since&quot;).</source>
        <comment>new question 79.1</comment>
        <translation>Використовуйте Past Simple, коли названо завершений час у минулому («moved to London in 2015»), і Present Perfect для періоду аж до теперішнього моменту («has lived there ever since»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Last week&quot; is a finished past time, so it needs the past simple: &quot;I saw&quot;.</source>
        <comment>new question 79.2: I&apos;ve seen that film last week.</comment>
        <translation>«Last week» — це завершений час у минулому, тому потрібен Past Simple: «I saw».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use the past simple with a finished past time (&quot;I saw that film last week&quot;) and the present perfect for experience up to now, with no finished time (&quot;I&apos;ve seen that film twice&quot;).</source>
        <comment>new question 79.2</comment>
        <translation>Використовуйте Past Simple, коли названо завершений час у минулому («I saw that film last week»), і Present Perfect для досвіду аж до теперішнього моменту, без указівки на завершений час («I&apos;ve seen that film twice»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;having our kitchen&quot;, we need the past participle &quot;painted&quot;, because the kitchen does not do the painting.</source>
        <comment>new question 80.1: paint</comment>
        <translation>Після «having our kitchen» потрібен дієприкметник минулого часу «painted», бо фарбує не сама кухня.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Painting&quot; would mean that the kitchen is doing the painting; someone else paints it.</source>
        <comment>new question 80.1: painting</comment>
        <translation>«Painting» означало б, що фарбує сама кухня, а її фарбує хтось інший.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This pattern takes the past participle, not the to-infinitive: &quot;have something painted&quot;.</source>
        <comment>new question 80.1: to paint</comment>
        <translation>У цій конструкції вживається дієприкметник минулого часу, а не інфінітив з часткою to: «have something painted».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To say that someone else does a job for us, use &quot;have&quot; or &quot;get&quot; + object + past participle: &quot;We&apos;re having our kitchen painted next week.&quot;</source>
        <comment>new question 80.1</comment>
        <translation>Щоб сказати, що роботу для нас виконує хтось інший, використовуйте «have» або «get» + додаток + дієприкметник минулого часу (українською «нам пофарбують кухню»): «We&apos;re having our kitchen painted next week.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Tom repaired his bike&quot; means that Tom did the job himself.</source>
        <comment>new question 80.2: Tom repaired his bike.</comment>
        <translation>«Tom repaired his bike» означає, що Том полагодив велосипед сам.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Had repaired&quot; is the past perfect: Tom did the job himself, before another past time.</source>
        <comment>new question 80.2: Tom had repaired his bike.</comment>
        <translation>«Had repaired» — це Past Perfect: Том сам полагодив велосипед раніше за інший момент у минулому.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Have&quot; or &quot;get&quot; + object + past participle shows that someone else did the job: &quot;Tom had / got his bike repaired.&quot;</source>
        <comment>new question 80.2</comment>
        <translation>«Have» або «get» + додаток + дієприкметник минулого часу показує, що роботу виконав хтось інший (українською «Тому полагодили велосипед»): «Tom had / got his bike repaired.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Can&apos;t she&quot; follows a positive sentence, but &quot;She can&apos;t drive&quot; is negative.</source>
        <comment>new question 81.1: can&apos;t she</comment>
        <translation>«Can&apos;t she» ставиться після стверджувального речення, а «She can&apos;t drive» — заперечне речення.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tag repeats the verb from the sentence, here &quot;can&quot;, not &quot;does&quot;.</source>
        <comment>new question 81.1: does she</comment>
        <translation>Розділове запитання (question tag) повторює дієслово із самого речення, тут «can», а не «does».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In &quot;She can&apos;t drive, can she?&quot;, the tag repeats the modal verb (&quot;can&quot; from &quot;can&apos;t&quot;) and is positive after a negative sentence.</source>
        <comment>new question 81.1</comment>
        <translation>У реченні «She can&apos;t drive, can she?» розділове запитання (question tag) повторює модальне дієслово («can» з «can&apos;t»), а після заперечного речення воно стверджувальне.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Am not I&quot; has the wrong word order; the usual tag after &quot;I&apos;m&quot; is &quot;aren&apos;t I&quot;.</source>
        <comment>new question 81.2: am not I</comment>
        <translation>У «am not I» неправильний порядок слів; звичайне розділове запитання (question tag) після «I&apos;m» — «aren&apos;t I».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is&quot; goes with he, she or it, never with &quot;I&quot;.</source>
        <comment>new question 81.2: isn&apos;t I</comment>
        <translation>«Is» вживається з «he», «she» або «it», але ніколи з «I».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sentence has &quot;am&quot; (&quot;I&apos;m&quot;), not &quot;do&quot;, so the tag cannot use &quot;don&apos;t&quot;.</source>
        <comment>new question 81.2: don&apos;t I</comment>
        <translation>У реченні є «am» («I&apos;m»), а не «do», тому в розділовому запитанні (question tag) не може бути «don&apos;t».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a positive sentence with &quot;I&apos;m&quot;, the negative tag is &quot;aren&apos;t I&quot;, an exception to the usual rule: &quot;I&apos;m next in the queue, aren&apos;t I?&quot;</source>
        <comment>new question 81.2</comment>
        <translation>Після стверджувального речення з «I&apos;m» заперечне розділове запитання (question tag) — «aren&apos;t I», і це виняток із загального правила: «I&apos;m next in the queue, aren&apos;t I?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;So have I&quot; agrees with a positive statement, but &quot;never&quot; makes this one negative.</source>
        <comment>new question 82.1: So</comment>
        <translation>«So have I» виражає згоду зі стверджувальним висловлюванням, а «never» робить це висловлювання заперечним.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Either&quot; goes at the end of a negative clause: &quot;I haven&apos;t either&quot;.</source>
        <comment>new question 82.1: Either</comment>
        <translation>«Either» ставиться в кінці заперечного речення: «I haven&apos;t either».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To agree with a negative statement, use &quot;neither&quot; or &quot;nor&quot; + helping verb + subject: &quot;Neither have I&quot; and &quot;Nor have I&quot; are both correct.</source>
        <comment>new question 82.1</comment>
        <translation>Щоб погодитися із заперечним висловлюванням, використовуйте «neither» або «nor» + допоміжне дієслово + підмет: правильні обидва варіанти, «Neither have I» і «Nor have I».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Does&quot; would repeat a present simple verb, but the first clause has &quot;can&quot;.</source>
        <comment>new question 82.2: does</comment>
        <translation>«Does» повторювало б дієслово в Present Simple, а в першій частині стоїть «can».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is&quot; would repeat the verb &quot;be&quot;, but the first clause has &quot;can&quot;.</source>
        <comment>new question 82.2: is</comment>
        <translation>«Is» повторювало б дієслово «be», а в першій частині стоїть «can».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To add a positive statement about someone else, use &quot;so&quot; + the verb from the first clause + subject. The first clause has &quot;can&quot;, so &quot;and so can his sister&quot;.</source>
        <comment>new question 82.2</comment>
        <translation>Щоб додати стверджувальне висловлювання про когось іншого, використовуйте «so» + дієслово з першої частини + підмет. У першій частині стоїть «can», тому «and so can his sister».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;In&quot; does not follow &quot;rely&quot;; the preposition after it is &quot;on&quot; (or the formal &quot;upon&quot;).</source>
        <comment>new question 83.1: in</comment>
        <translation>«In» після «rely» не вживається: потрібен прийменник «on» (або більш офіційний «upon»).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Rely&quot; always takes &quot;on&quot; (or the formal &quot;upon&quot;), not &quot;to&quot;: &quot;rely on Anna&quot;.</source>
        <comment>new question 83.1: to</comment>
        <translation>Після «rely» завжди вживається прийменник «on» (або більш офіційний «upon»), а не «to»: «rely on Anna».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Rely&quot; always takes &quot;on&quot; (or the formal &quot;upon&quot;), not &quot;of&quot;: &quot;rely on Anna&quot;.</source>
        <comment>new question 83.1: of</comment>
        <translation>Після «rely» завжди вживається прийменник «on» (або більш офіційний «upon»), а не «of»: «rely on Anna».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Rely&quot; (= trust someone to help or to do something) is followed by &quot;on&quot;: &quot;We can always rely on Anna.&quot;</source>
        <comment>new question 83.1</comment>
        <translation>«Rely» (= довіряти, що хтось допоможе або щось зробить) уживається з прийменником «on», як і українське «покладатися на»: «We can always rely on Anna.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;At&quot; is for places; the owner of something follows &quot;belong to&quot;.</source>
        <comment>new question 83.2: at</comment>
        <translation>«At» вказує на місце, а власник стоїть після «belong to».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;For&quot; does not follow &quot;belong&quot;; the owner comes after &quot;belong to&quot;.</source>
        <comment>new question 83.2: for</comment>
        <translation>Після «belong» не вживається «for»: власник стоїть після «belong to».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Belong&quot; needs &quot;to&quot; before the owner, even when &quot;who&quot; comes at the start of the question.</source>
        <comment>new question 83.2: - (=nothing)</comment>
        <translation>Перед власником дієслову «belong» потрібен прийменник «to», навіть коли «who» стоїть на початку запитання.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Belong&quot; is followed by &quot;to&quot; when we talk about who owns something, and in a question the preposition goes at the end: &quot;Who does this bag belong to?&quot;</source>
        <comment>new question 83.2</comment>
        <translation>Коли йдеться про те, кому щось належить, після «belong» уживається «to», а в запитанні прийменник ставиться в кінці (українською просто «Кому належить ця сумка?»): «Who does this bag belong to?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Every&quot; cannot go straight before &quot;of&quot;; we say &quot;every one of the children&quot;.</source>
        <comment>new question 84.1: Every</comment>
        <translation>«Every» не ставиться безпосередньо перед «of»; кажуть «every one of the children».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Whole&quot; needs &quot;the&quot; or another word before it: &quot;the whole class&quot;.</source>
        <comment>new question 84.1: Whole</comment>
        <translation>Перед «whole» потрібен артикль «the» або інше слово: «the whole class».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Each of&quot; and &quot;all of&quot; can go before &quot;the&quot; + a plural noun, so &quot;Each of the children&quot; and &quot;All of the children&quot; are both correct.</source>
        <comment>new question 84.1</comment>
        <translation>«Each of» і «all of» можуть стояти перед «the» + іменник у множині, тому правильні обидва варіанти: «Each of the children» і «All of the children».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Every player&quot; is singular, so the verb is &quot;was&quot;, not &quot;were&quot;, although it means all the players.</source>
        <comment>new question 84.2: were</comment>
        <translation>«Every player» — це однина, тому потрібне дієслово «was», а не «were», хоча йдеться про всіх гравців.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Every player&quot; takes &quot;has&quot;, not &quot;have&quot;, and &quot;last week&quot; needs the past simple anyway.</source>
        <comment>new question 84.2: have been</comment>
        <translation>«Every player» вимагає «has», а не «have», та й із «last week» у будь-якому разі потрібен Past Simple.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Every&quot; goes with a singular countable noun and a singular verb: &quot;Every player in the team was given a new shirt.&quot;</source>
        <comment>new question 84.2</comment>
        <translation>«Every» вживається зі злічуваним іменником в однині й дієсловом в однині (як і українське «кожен отримав»): «Every player in the team was given a new shirt.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Police&quot; never takes a singular verb, although it has no -s.</source>
        <comment>new question 85.1: has</comment>
        <translation>«Police» ніколи не вживається з дієсловом в однині, хоча закінчення -s у нього немає.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;The police&quot; means the officers as a group and takes a plural verb: &quot;The police have arrested a man.&quot;</source>
        <comment>new question 85.1</comment>
        <translation>«The police» означає поліцейських як групу і вживається з дієсловом у множині (хоча українською «поліція затримала»): «The police have arrested a man.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;News&quot; looks plural but is uncountable, so it never takes &quot;are&quot;.</source>
        <comment>new question 85.2: are</comment>
        <translation>«News» схоже на форму множини, але це незлічуваний іменник, тому з ним ніколи не вживається «are».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;News&quot; ends in -s but is uncountable, so it takes a singular verb: &quot;The news is not good.&quot;</source>
        <comment>new question 85.2</comment>
        <translation>«News» закінчується на -s, але це незлічуваний іменник, тому дієслово стоїть в однині (хоча українське «новини» — множина): «The news is not good.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Unless&quot; means &quot;if not&quot;: &quot;take a jumper if it doesn&apos;t get cold&quot; makes no sense.</source>
        <comment>new question 86.1: unless</comment>
        <translation>«Unless» означає «if not»: фраза «take a jumper if it doesn&apos;t get cold» не має сенсу.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So that&quot; shows purpose, but you do not take a jumper to make it cold.</source>
        <comment>new question 86.1: so that</comment>
        <translation>«So that» виражає мету, але ви берете светр не для того, щоб стало холодно.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In case&quot; means &quot;because something might happen&quot;: take a jumper now because it might get cold later.</source>
        <comment>new question 86.1</comment>
        <translation>«In case» означає «because something might happen» (на випадок, якщо): візьміть светр зараз, бо пізніше може похолодати.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In case of&quot; is followed by a noun (&quot;in case of fire&quot;), not by a subject and verb.</source>
        <comment>new question 86.2: in case of</comment>
        <translation>Після «in case of» уживається іменник («in case of fire»), а не підмет і присудок.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Unless&quot; means &quot;if not&quot;: &quot;I&apos;ll write it down if I don&apos;t forget it&quot; makes no sense.</source>
        <comment>new question 86.2: unless</comment>
        <translation>«Unless» означає «if not»: фраза «I&apos;ll write it down if I don&apos;t forget it» не має сенсу.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So that&quot; shows purpose, but I don&apos;t write the address down in order to forget it.</source>
        <comment>new question 86.2: so that</comment>
        <translation>«So that» виражає мету, але я записую адресу не для того, щоб її забути.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In case&quot; + subject + verb means &quot;because something might happen&quot;: I&apos;ll write the address down now because I might forget it.</source>
        <comment>new question 86.2</comment>
        <translation>«In case» + підмет + присудок означає «because something might happen» (на випадок, якщо): я запишу адресу зараз, бо можу її забути.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Worth&quot; takes the -ing form or a noun, never the to-infinitive: &quot;worth taking&quot;.</source>
        <comment>new question 87.1: to take</comment>
        <translation>Після «worth» уживається форма на -ing або іменник, але ніколи не інфінітив з часткою to (хоча українською «не варто брати» — з інфінітивом): «worth taking».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Worth&quot; is not followed by the base verb; it takes the -ing form.</source>
        <comment>new question 87.1: take</comment>
        <translation>Після «worth» не вживається інфінітив без частки to: потрібна форма на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Worth&quot; is followed by the -ing form or by a noun: &quot;It&apos;s not worth taking a taxi.&quot;</source>
        <comment>new question 87.1</comment>
        <translation>Після «worth» уживається форма на -ing або іменник (хоча українською «не варто брати таксі» — з інфінітивом): «It&apos;s not worth taking a taxi.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Worth&quot; takes the -ing form or a noun, never the to-infinitive: &quot;worth watching&quot;.</source>
        <comment>new question 87.2: to watch</comment>
        <translation>Після «worth» уживається форма на -ing або іменник, але ніколи не інфінітив з часткою to: «worth watching».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Worth&quot; is not followed by the base verb; it takes the -ing form.</source>
        <comment>new question 87.2: watch</comment>
        <translation>Після «worth» не вживається інфінітив без частки to: потрібна форма на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Worth&quot; is followed by the -ing form, so &quot;worth watching&quot; and &quot;worth seeing&quot; are both correct.</source>
        <comment>new question 87.2</comment>
        <translation>Після «worth» уживається форма на -ing, тому правильні обидва варіанти: «worth watching» і «worth seeing».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Furniture&quot; is uncountable, so it has no plural with -s.</source>
        <comment>new question 88.1: furnitures</comment>
        <translation>«Furniture» — незлічуваний іменник (хоча українське «меблі» вживається в множині), тому форми множини із закінченням -s у нього немає.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Chair&quot; can be counted, so here &quot;some&quot; needs the plural: &quot;some new chairs&quot;.</source>
        <comment>new question 88.1: chair</comment>
        <translation>«Chair» — злічуваний іменник, тому тут після «some» потрібна множина: «some new chairs».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Furniture&quot; is uncountable, so it has no plural and goes with &quot;some&quot; as it is; &quot;chairs&quot;, a plural countable noun, also fits: &quot;some new furniture / chairs&quot;.</source>
        <comment>new question 88.1</comment>
        <translation>«Furniture» — незлічуваний іменник, тому множини в нього немає і з «some» він уживається без змін; підходить також «chairs» — злічуваний іменник у множині: «some new furniture / chairs».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Luggage&quot; is uncountable, so it has no plural with -s.</source>
        <comment>new question 88.2: luggages</comment>
        <translation>«Luggage» — незлічуваний іменник, тому форми множини із закінченням -s у нього немає.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Bags&quot; can be counted, so the question needs &quot;How many bags&quot;, not &quot;How much&quot;.</source>
        <comment>new question 88.2: bags</comment>
        <translation>«Bags» можна порахувати, тому треба питати «How many bags», а не «How much».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Luggage&quot; is uncountable, so we ask &quot;How much luggage?&quot; To count it, say &quot;a piece of luggage&quot;.</source>
        <comment>new question 88.2</comment>
        <translation>«Luggage» (багаж) — незлічуваний іменник, тому питають «How much luggage?» Щоб його порахувати, кажуть «a piece of luggage».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Very&quot; goes with an adjective&apos;s base form (&quot;very expensive&quot;), not with a comparative.</source>
        <comment>new question 89.1: very</comment>
        <translation>«Very» ставиться перед прикметником у звичайній формі («very expensive»), а не перед вищим ступенем.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Many&quot; goes before &quot;more&quot; only with a plural noun (&quot;many more phones&quot;), not with an adjective.</source>
        <comment>new question 89.1: many</comment>
        <translation>«Many» ставиться перед «more» лише з іменником у множині («many more phones»), а не з прикметником.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To make a comparative stronger, put &quot;much&quot;, &quot;far&quot; or &quot;a lot&quot; before it: &quot;far / a lot more expensive&quot;. Both are correct.</source>
        <comment>new question 89.1</comment>
        <translation>Щоб підсилити вищий ступінь, поставте перед ним «much», «far» або «a lot» (набагато, значно): «far / a lot more expensive». Правильні обидва варіанти.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Very&quot; goes with &quot;good&quot; or &quot;well&quot;, not with the comparative &quot;better&quot;.</source>
        <comment>new question 89.2: very</comment>
        <translation>«Very» ставиться перед «good» або «well», а не перед формою вищого ступеня «better».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Better&quot; is already a comparative, so &quot;more better&quot; is wrong.</source>
        <comment>new question 89.2: more</comment>
        <translation>«Better» — це вже вищий ступінь, тому «more better» — помилка.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Better&quot; is a comparative, and &quot;much&quot; before it makes it stronger: &quot;I feel much better today.&quot;</source>
        <comment>new question 89.2</comment>
        <translation>«Better» — вищий ступінь, і «much» перед ним його підсилює (набагато краще): «I feel much better today.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;If&quot; gives the opposite meaning: people with a ticket could not come in.</source>
        <comment>new question 90.1: if</comment>
        <translation>З «if» зміст стає протилежним: не змогли б увійти саме ті, хто має квиток.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Except&quot; means &quot;apart from&quot;; it cannot start a condition with a subject and verb.</source>
        <comment>new question 90.1: except</comment>
        <translation>«Except» означає «apart from» (крім); з нього не можна почати умову, у якій є підмет і присудок.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Without&quot; needs a noun or -ing (&quot;without a ticket&quot;), not a subject and verb.</source>
        <comment>new question 90.1: without</comment>
        <translation>Після «without» потрібен іменник або форма на -ing («without a ticket»), а не підмет і присудок.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Unless&quot; means &quot;if not&quot;: &quot;You can&apos;t come in unless you have a ticket&quot; = You can&apos;t come in if you don&apos;t have a ticket.</source>
        <comment>new question 90.1</comment>
        <translation>«Unless» означає «if not» (якщо не): «You can&apos;t come in unless you have a ticket» = «You can&apos;t come in if you don&apos;t have a ticket.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;We won&apos;t be late&quot; changes the meaning: if you don&apos;t hurry, we will be late.</source>
        <comment>new question 90.2: Unless you hurry, we won&apos;t be late.</comment>
        <translation>«We won&apos;t be late» змінює зміст: якщо ви не поспішите, ми запізнимося.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Unless&quot; already means &quot;if not&quot;, so &quot;unless you don&apos;t hurry&quot; would mean &quot;if you hurry&quot;, which changes the meaning.</source>
        <comment>new question 90.2: Unless you don&apos;t hurry, we&apos;ll be late.</comment>
        <translation>«Unless» уже означає «if not», тому «unless you don&apos;t hurry» означало б «if you hurry» (якщо поспішите), а це змінює зміст.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;unless&quot;, use a present tense for the future, not &quot;will&quot;.</source>
        <comment>new question 90.2: Unless you will hurry, we&apos;ll be late.</comment>
        <translation>Після «unless» майбутнє виражають теперішнім часом, а не за допомогою «will».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Unless&quot; means &quot;if not&quot;, so &quot;If you don&apos;t hurry&quot; becomes &quot;Unless you hurry&quot;, and the rest of the sentence stays the same.</source>
        <comment>new question 90.2</comment>
        <translation>«Unless» означає «if not» (якщо не), тому «If you don&apos;t hurry» перетворюється на «Unless you hurry», а решта речення залишається без змін.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Be&quot; is the base form, not a present form: &quot;our team&quot; needs &quot;is&quot; or &quot;are&quot;.</source>
        <comment>new question 91.1: be</comment>
        <translation>«Be» — інфінітив без частки to, а не форма теперішнього часу: з «our team» потрібна форма «is» або «are».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Team&quot; is a collective noun: the singular &quot;is&quot; sees the team as one unit, the plural &quot;are&quot; thinks of its players. Both are correct, and the plural is common in British English.</source>
        <comment>new question 91.1</comment>
        <translation>«Team» — збірний іменник: однина «is» подає команду як одне ціле, а множина «are» — як окремих гравців. Правильні обидва варіанти, а множина поширена в британській англійській.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Have&quot; treats the committee as its members, but &quot;its&quot; treats it as one unit: the verb and the pronoun must match.</source>
        <comment>new question 91.2: have</comment>
        <translation>«Have» подає комітет як окремих його членів, а «its» — як одне ціле: дієслово й займенник мають узгоджуватися.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Are made&quot; would be a passive form, and a passive cannot take the object &quot;its decision&quot;.</source>
        <comment>new question 91.2: are</comment>
        <translation>«Are made» була б формою пасивного стану, а дієслово в пасивному стані не може мати додатка «its decision».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A collective noun can take a singular or a plural verb, but the verb must match the pronouns. &quot;Its&quot; sees the committee as one unit, so the verb is singular too: &quot;The committee has made its decision.&quot;</source>
        <comment>new question 91.2</comment>
        <translation>Збірний іменник може вживатися з дієсловом в однині або в множині, але дієслово має узгоджуватися із займенниками. «Its» подає комітет як одне ціле, тому й дієслово стоїть в однині: «The committee has made its decision.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Anything but over&quot; means &quot;not at all over&quot;, but only two minutes were left.</source>
        <comment>new question 92.1: anything but</comment>
        <translation>«Anything but over» означає «not at all over» (зовсім не закінчився), але ж залишалося лише дві хвилини.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Far from over&quot; means the end was still a long way off, but only two minutes were left.</source>
        <comment>new question 92.1: far from</comment>
        <translation>«Far from over» означає, що до кінця було ще далеко, а залишалося лише дві хвилини.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Nothing but&quot; means &quot;only&quot; and goes before what there really is (&quot;nothing but rain&quot;); with &quot;over&quot; it makes no sense.</source>
        <comment>new question 92.1: nothing but</comment>
        <translation>«Nothing but» означає «only» (лише, нічого, крім) і ставиться перед тим, що справді є («nothing but rain» — нічого, крім дощу); з «over» це не має сенсу.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;All but&quot; + adjective means &quot;almost&quot;: &quot;all but over&quot; = almost over, which fits &quot;only two minutes left&quot;.</source>
        <comment>new question 92.1</comment>
        <translation>«All but» + прикметник означає «almost» (майже): «all but over» — майже закінчився, а це пасує до «only two minutes left».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;All but&quot; means &quot;almost&quot;, and rain that almost came would not keep us in the hotel.</source>
        <comment>new question 92.2: all but</comment>
        <translation>«All but» означає «almost» (майже), а дощ, який майже пішов, не змусив би нас сидіти в готелі.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Far from&quot; goes before an adjective or a noun (&quot;far from perfect&quot;); &quot;did far from rain&quot; is not English.</source>
        <comment>new question 92.2: far from</comment>
        <translation>«Far from» ставиться перед прикметником або іменником («far from perfect»); «did far from rain» англійською не кажуть.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Anything but&quot; means &quot;not at all&quot;, which cannot explain why we hardly left the hotel.</source>
        <comment>new question 92.2: anything but</comment>
        <translation>«Anything but» означає «not at all» (зовсім не), а це не пояснює, чому ми майже не виходили з готелю.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Do nothing but&quot; + infinitive without &quot;to&quot; means &quot;do only this, all the time&quot;: &quot;it did nothing but rain&quot; = it rained all the time, so we stayed in.</source>
        <comment>new question 92.2</comment>
        <translation>«Do nothing but» + інфінітив без частки to означає «робити лише це, і весь час» (тільки й робити, що…): «it did nothing but rain» — дощ ішов увесь час, тож ми сиділи в готелі.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This swaps the times: missing the train is in the past, and being in bed is now.</source>
        <comment>new question 93.1: didn&apos;t miss, would have been</comment>
        <translation>Тут часи переплутано: потяг я пропустив у минулому, а в ліжку був би зараз.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Would have been&quot; puts the result in the past, but &quot;now&quot; shows it is in the present.</source>
        <comment>new question 93.1: hadn&apos;t missed, would have been</comment>
        <translation>«Would have been» відносить результат до минулого, а «now» показує, що він стосується теперішнього.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In this kind of condition &quot;would&quot; goes in the result, not after &quot;if&quot;, and a past condition needs &quot;hadn&apos;t missed&quot;.</source>
        <comment>new question 93.1: wouldn&apos;t miss, would be</comment>
        <translation>У такому умовному реченні «would» ставиться в частині з результатом, а не після «if», а для умови в минулому потрібна форма «hadn&apos;t missed».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This mixed conditional joins an unreal past condition (&quot;hadn&apos;t missed&quot;) to a present result (&quot;would be&quot;), because &quot;now&quot; shows the result is in the present.</source>
        <comment>new question 93.1</comment>
        <translation>Це умовне речення змішаного типу: воно поєднує нереальну умову в минулому («hadn&apos;t missed») з результатом у теперішньому («would be»), бо «now» показує, що результат стосується теперішнього.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This swaps the times: she is shy in general, now, and the party was last night.</source>
        <comment>new question 93.2: hadn&apos;t been, would go</comment>
        <translation>Тут часи переплутано: сором’язлива вона взагалі, тобто й тепер, а вечірка була вчора ввечері.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Would go&quot; is about now or the future and clashes with &quot;last night&quot;; a past result needs &quot;would have gone&quot;.</source>
        <comment>new question 93.2: weren&apos;t, would go</comment>
        <translation>«Would go» стосується теперішнього або майбутнього і суперечить «last night»; для результату в минулому потрібна форма «would have gone».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This mixed conditional joins an unreal present condition (she is a shy person in general) to a past result (&quot;last night&quot;): &quot;If she weren&apos;t so shy, she would have gone to the party last night.&quot;</source>
        <comment>new question 93.2</comment>
        <translation>Це умовне речення змішаного типу: воно поєднує нереальну умову в теперішньому (вона взагалі сором’язлива людина) з результатом у минулому («last night»): «If she weren&apos;t so shy, she would have gone to the party last night.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Will&quot; is for a present habit, but &quot;when we were children&quot; puts this one in the past.</source>
        <comment>new question 94.1: will</comment>
        <translation>«Will» вживають для звички в теперішньому, а «when we were children» відносить цю звичку до минулого.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Was always&quot; needs the -ing form (&quot;was always taking&quot;), not &quot;take&quot;.</source>
        <comment>new question 94.1: was always</comment>
        <translation>Після «was always» потрібна форма на -ing («was always taking»), а не «take».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Would&quot; (often stressed) describes an annoying habit in the past, as &quot;will&quot; does in the present. &quot;Used to&quot; is also correct: it simply says the habit was in the past.</source>
        <comment>new question 94.1</comment>
        <translation>«Would» (часто під наголосом) описує дратівливу звичку в минулому, як «will» — у теперішньому. «Used to» теж правильно: воно просто повідомляє, що звичка була в минулому.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Would&quot; is for a habit in the past, but &quot;I&apos;m on the phone&quot; and &quot;It&apos;s so annoying&quot; are about now.</source>
        <comment>new question 94.2: would</comment>
        <translation>«Would» вживають для звички в минулому, а «I&apos;m on the phone» і «It&apos;s so annoying» стосуються теперішнього.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is always&quot; needs the -ing form (&quot;is always asking&quot;), not the infinitive &quot;start&quot;.</source>
        <comment>new question 94.2: is always</comment>
        <translation>Після «is always» потрібна форма на -ing («is always asking»), а не інфінітив «start».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Used to&quot; is about the past, but this still happens now: &quot;It&apos;s so annoying!&quot;</source>
        <comment>new question 94.2: used to</comment>
        <translation>«Used to» стосується минулого, а це відбувається й тепер: «It&apos;s so annoying!»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Will&quot; + infinitive without &quot;to&quot; can describe a typical, often annoying, habit in the present: &quot;Whenever I&apos;m on the phone, my son will start asking me questions.&quot;</source>
        <comment>new question 94.2</comment>
        <translation>«Will» + інфінітив без частки to може описувати типову, часто дратівливу звичку в теперішньому: «Whenever I&apos;m on the phone, my son will start asking me questions.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;To be destroyed&quot; refers to now or the future, which clashes with &quot;in 1721&quot;.</source>
        <comment>new question 95.1: to be destroyed</comment>
        <translation>«To be destroyed» стосується теперішнього або майбутнього, а це суперечить «in 1721».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is believed&quot; is followed by a to-infinitive, not by a perfect participle.</source>
        <comment>new question 95.1: having been destroyed</comment>
        <translation>Після «is believed» уживається інфінітив з часткою to, а не перфектний дієприкметник.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A that-clause follows &quot;It is believed&quot;: &quot;It is believed that it was destroyed&quot;.</source>
        <comment>new question 95.1: that it was destroyed</comment>
        <translation>Підрядне речення з «that» уживається після «It is believed»: «It is believed that it was destroyed».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;is believed&quot; we use a to-infinitive. The fire came before the time of believing, and the castle did not destroy itself, so we need the perfect passive infinitive &quot;to have been destroyed&quot;.</source>
        <comment>new question 95.1</comment>
        <translation>Після «is believed» уживається інфінітив з часткою to. Пожежа сталася до того часу, коли так вважають (тобто до теперішнього), а замок не зруйнував сам себе, тому потрібен перфектний інфінітив у пасивному стані — «to have been destroyed».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;To have worked&quot; is for an earlier action, which clashes with &quot;at the moment&quot;.</source>
        <comment>new question 95.2: to have worked</comment>
        <translation>«To have worked» вживають для дії, що відбулася раніше, а це суперечить «at the moment».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Is reported&quot; is followed by a to-infinitive, not by the -ing form.</source>
        <comment>new question 95.2: working</comment>
        <translation>Після «is reported» уживається інфінітив з часткою to, а не форма на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;To work&quot; is for a habit or a general fact; an action in progress now needs &quot;to be working&quot;.</source>
        <comment>new question 95.2: to work</comment>
        <translation>«To work» вживають для звички або загального факту, а для дії, яка триває зараз, потрібен інфінітив «to be working».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;is reported&quot; we use a to-infinitive, and for an action in progress (&quot;at the moment&quot;) the continuous infinitive &quot;to be working&quot;.</source>
        <comment>new question 95.2</comment>
        <translation>Після «is reported» уживається інфінітив з часткою to, а для дії, яка триває зараз («at the moment»), — тривалий інфінітив «to be working».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A that-clause needs a full verb, and &quot;having&quot; alone leaves &quot;every passenger&quot; without one.</source>
        <comment>new question 96.1: having</comment>
        <translation>Підрядне речення з «that» потребує повноцінного присудка, а з самим лише «having» підмет «every passenger» залишається без нього.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A that-clause cannot take a to-infinitive as its verb: &quot;that every passenger to have&quot; is not English.</source>
        <comment>new question 96.1: to have</comment>
        <translation>Присудком підрядного речення з «that» не може бути інфінітив з часткою to: «that every passenger to have» англійською не кажуть.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;It is essential that&quot;, formal English uses the subjunctive: the base form (&quot;have&quot;) for every subject, even &quot;every passenger&quot;. &quot;Should have&quot; is also correct, especially in British English.</source>
        <comment>new question 96.1</comment>
        <translation>Після «It is essential that» в офіційній англійській уживається умовний спосіб (subjunctive): інфінітив без частки to («have») при будь-якому підметі, навіть при «every passenger». «Should have» теж правильно, особливо в британській англійській.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;recommended that he&quot; we need the base form, not a to-infinitive: &quot;that he not drive&quot;.</source>
        <comment>new question 96.2: not to</comment>
        <translation>Після «recommended that he» потрібен інфінітив без частки to, а не з часткою to: «that he not drive».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;No&quot; goes before a noun (&quot;no cars&quot;); a verb is made negative with &quot;not&quot;.</source>
        <comment>new question 96.2: no</comment>
        <translation>«No» ставиться перед іменником («no cars»), а дієслово заперечують за допомогою «not».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;recommend that&quot;, the subjunctive uses the base form for every subject, and its negative is simply &quot;not&quot; + base form: &quot;that he not drive&quot;. &quot;That he should not drive&quot; would also be correct.</source>
        <comment>new question 96.2</comment>
        <translation>Після «recommend that» уживається умовний спосіб (subjunctive): інфінітив без частки to при будь-якому підметі, а заперечення утворюють просто з «not» + інфінітив без частки to: «that he not drive». Варіант «that he should not drive» теж був би правильним.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Still more&quot; adds to a positive idea; it does not follow a negative like &quot;can&apos;t&quot;.</source>
        <comment>new question 97.1: still more</comment>
        <translation>«Still more» додає щось до стверджувальної думки; після заперечення на кшталт «can&apos;t» воно не вживається.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;As well as&quot; simply adds another thing; after a negative it does not mean &quot;and certainly not&quot;.</source>
        <comment>new question 97.1: as well as</comment>
        <translation>«As well as» просто додає ще щось; після заперечення воно не означає «і вже точно не».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Let alone&quot; and &quot;much less&quot; follow a negative idea (&quot;can&apos;t even sit up&quot;) and add something even less likely: if the baby can&apos;t sit up, it certainly can&apos;t walk.</source>
        <comment>new question 97.1</comment>
        <translation>«Let alone» і «much less» (не кажучи вже про те, щоб) стоять після заперечної думки («can&apos;t even sit up») і додають щось іще менш імовірне: якщо малюк ще не вміє сидіти, то ходити він точно не може.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Much more&quot; adds to a positive idea; after the negative &quot;can&apos;t&quot; the phrase would be &quot;much less&quot;.</source>
        <comment>new question 97.2: much more</comment>
        <translation>«Much more» додає щось до стверджувальної думки; після заперечного «can&apos;t» треба було б «much less».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Even if&quot; needs a subject and a verb (&quot;even if we buy&quot;), and it does not mean &quot;and certainly not&quot;.</source>
        <comment>new question 97.2: even if</comment>
        <translation>Після «even if» потрібні підмет і присудок («even if we buy»), і воно не означає «і вже точно не».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Let alone&quot; comes after a negative idea and adds something even less likely: if we can&apos;t pay for a repair, we certainly can&apos;t pay for a new car.</source>
        <comment>new question 97.2</comment>
        <translation>«Let alone» стоїть після заперечної думки й додає щось іще менш імовірне: якщо ми не можемо заплатити за ремонт, то за нову машину точно не заплатимо.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Whereas&quot; shows a contrast between two facts (&quot;I like tea, whereas she likes coffee&quot;); it does not describe the agreement.</source>
        <comment>new question 98.1: whereas</comment>
        <translation>«Whereas» (тоді як) протиставляє два факти («I like tea, whereas she likes coffee») і не описує угоду.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Which&quot; needs a gap in its clause, but &quot;each of them would reduce its army&quot; is complete.</source>
        <comment>new question 98.1: which</comment>
        <translation>У підрядному реченні з «which» має бракувати одного члена речення, а в «each of them would reduce its army» нічого не бракує.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Whereby&quot; means &quot;by which&quot; or &quot;under which&quot; and introduces a complete clause on how an agreement or system works: each country would reduce its army under the agreement.</source>
        <comment>new question 98.1</comment>
        <translation>«Whereby» означає «by which» або «under which» (за яким, згідно з яким) і вводить повне підрядне речення про те, як діє угода чи система: згідно з угодою кожна країна мала скоротити свою армію.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Whereby&quot; needs a complete clause after it, but &quot;copied&quot; has no object here.</source>
        <comment>new question 98.2: whereby</comment>
        <translation>Після «whereby» має йти повне підрядне речення, а дієслово «copied» тут не має додатка.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Under which&quot; needs a complete clause, but here the scheme itself is what was copied.</source>
        <comment>new question 98.2: under which</comment>
        <translation>Після «under which» має йти повне підрядне речення, а тут скопіювали саму програму.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Here the clause has a gap: other colleges have copied the scheme itself, so the relative pronoun &quot;which&quot; is the object of &quot;copied&quot;.</source>
        <comment>new question 98.2</comment>
        <translation>Тут у підрядному реченні є пропуск: інші коледжі скопіювали саму програму, тому відносний займенник «which» — додаток при дієслові «copied».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Than&quot; follows comparatives; this pattern is &quot;not so much A as B&quot;.</source>
        <comment>new question 99.1: than</comment>
        <translation>«Than» ставиться після вищого ступеня порівняння, а тут конструкція «not so much A as B».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So&quot; cannot be the second part of this pattern: after &quot;not so much&quot; comes &quot;as&quot;.</source>
        <comment>new question 99.1: so</comment>
        <translation>«So» не може бути другою частиною цієї конструкції: після «not so much» іде «as».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pattern is &quot;not so much A as B&quot;: B describes him better than A. He isn&apos;t really lazy; he is bored.</source>
        <comment>new question 99.1</comment>
        <translation>Конструкція «not so much A as B» (не стільки A, скільки B): B точніше описує його, ніж A. Насправді він не лінивий — йому нудно.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After &quot;not so much&quot; the second part needs &quot;as&quot;, not &quot;than&quot;.</source>
        <comment>new question 99.2: It wasn&apos;t so much a meeting than a party.</comment>
        <translation>Після «not so much» другу частину вводить «as», а не «than».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Less&quot; is a comparative, so its second part needs &quot;than&quot;, not &quot;as&quot;.</source>
        <comment>new question 99.2: It was less a meeting as a party.</comment>
        <translation>«Less» — вищий ступінь порівняння, тому другу частину вводить «than», а не «as».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Not so much A as B&quot; and &quot;less A than B&quot; both mean that B describes the thing better: it was really a party, not a meeting.</source>
        <comment>new question 99.2</comment>
        <translation>«Not so much A as B» і «less A than B» (радше B, ніж A) означають, що B точніше описує суть: насправді це була вечірка, а не збори.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Because of the snow&quot; would make the snow the reason for the match going ahead, but it was the snow that stopped it.</source>
        <comment>new question 100.1: Because of</comment>
        <translation>З «Because of the snow» виходить, що матч відбувся б через сніг, хоча насправді саме сніг йому завадив.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Unless&quot; needs a subject and a verb (&quot;unless it snows&quot;), not just a noun.</source>
        <comment>new question 100.1: Unless</comment>
        <translation>Після «Unless» потрібні підмет і присудок («unless it snows»), а не лише іменник.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;But for&quot; + noun means &quot;if it had not been for&quot;, and both are followed by an unreal result: the snow stopped the match.</source>
        <comment>new question 100.1</comment>
        <translation>«But for» + іменник означає «if it had not been for» (якби не), і після обох варіантів іде нереальний результат: насправді матч зірвав сніг.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Except&quot; means &quot;apart from&quot; and cannot start an imagined condition.</source>
        <comment>new question 100.2: Except</comment>
        <translation>«Except» означає «apart from» (крім) і не може починати уявну умову.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;If not&quot; cannot go before a noun like this: say &quot;If it weren&apos;t for her glasses&quot;.</source>
        <comment>new question 100.2: If not</comment>
        <translation>«If not» так перед іменником не ставиться: треба сказати «If it weren&apos;t for her glasses».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;But for&quot; + noun can replace an unreal if-clause: &quot;But for her glasses&quot; = if she didn&apos;t have her glasses, she wouldn&apos;t be able to read.</source>
        <comment>new question 100.2</comment>
        <translation>«But for» + іменник може замінити нереальну умову з «if»: «But for her glasses» = якби в неї не було окулярів, вона не змогла б читати.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Can&quot; is not used with &quot;well&quot; for how likely one particular situation is.</source>
        <comment>new question 101.1: can</comment>
        <translation>«Can» не вживається з «well», щоб сказати, наскільки ймовірна одна конкретна ситуація.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Must well&quot; is not used: &quot;must&quot; shows certainty, not that something is quite likely.</source>
        <comment>new question 101.1: must</comment>
        <translation>Сполучення «must well» не вживається: «must» виражає впевненість, а не те, що щось цілком імовірне.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Might well&quot; (like &quot;may well&quot;) means that something is quite likely: &quot;It might well rain later&quot;.</source>
        <comment>new question 101.1</comment>
        <translation>«Might well» (як і «may well») означає, що щось цілком імовірне: «It might well rain later.».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Must&quot; does not go with &quot;as well&quot; in this meaning; the fixed phrase is &quot;may as well&quot; or &quot;might as well&quot;.</source>
        <comment>new question 101.2: must</comment>
        <translation>«Must» не поєднується з «as well» у цьому значенні; стійкий вираз — «may as well» або «might as well».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Should as well&quot; is not a fixed phrase; to say there is no better choice, use &quot;may&quot; or &quot;might as well&quot;.</source>
        <comment>new question 101.2: should</comment>
        <translation>«Should as well» — не стійкий вираз; щоб сказати, що кращого вибору немає, уживайте «may as well» або «might as well».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;May as well&quot; and &quot;might as well&quot; + infinitive without &quot;to&quot; mean that there is no better choice: with no bus, walking is the best thing to do.</source>
        <comment>new question 101.2</comment>
        <translation>«May as well» і «might as well» + інфінітив без частки to означають, що кращого вибору немає (українською «залишається тільки...»): автобуса немає, тож найкраще — піти пішки.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Must have warned&quot; means &quot;I&apos;m sure he warned us&quot;, which clashes with &quot;We drove for an hour for nothing&quot;.</source>
        <comment>new question 102.1: must</comment>
        <translation>«Must have warned» означає «я впевнений, що він нас попередив», а це суперечить «We drove for an hour for nothing.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Needn&apos;t have warned&quot; means warning us was not necessary, but it would have saved us an hour.</source>
        <comment>new question 102.1: needn&apos;t</comment>
        <translation>«Needn&apos;t have warned» означає, що попереджати нас не було потреби, але ж попередження заощадило б нам годину.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Could have&quot; and &quot;should have&quot; + past participle criticise someone for not doing something: &quot;Tom could have warned us!&quot; means he didn&apos;t warn us, and he should have.</source>
        <comment>new question 102.1</comment>
        <translation>«Could have» і «should have» + дієприкметник минулого часу виражають докір за те, що людина чогось не зробила: «Tom could have warned us!» (= «Міг би й попередити!») означає, що він не попередив, а мав би.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Must have said&quot; means &quot;I&apos;m sure you said it&quot;, which clashes with &quot;You just walked out without a word&quot;.</source>
        <comment>new question 102.2: must</comment>
        <translation>«Must have said» означає «я впевнений, що ти це сказав», а це суперечить «You just walked out without a word!»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Can have&quot; + past participle is not used to criticise someone.</source>
        <comment>new question 102.2: can</comment>
        <translation>«Can have» + дієприкметник минулого часу не вживається, щоб дорікнути комусь.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Might have&quot; + past participle criticises someone for something they did not do: &quot;You might at least have said thank you!&quot; means you should have said it.</source>
        <comment>new question 102.2</comment>
        <translation>«Might have» + дієприкметник минулого часу виражає докір за те, чого людина не зробила: «You might at least have said thank you!» (= «Міг би хоч подякувати!») означає, що подякувати треба було.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;If&quot; needs &quot;had&quot; as well: &quot;If I had known&quot;; &quot;If I known&quot; has no full verb.</source>
        <comment>new question 103.1: If</comment>
        <translation>З «If» теж потрібне «had»: «If I had known»; у «If I known» немає повноцінного присудка.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Should I&quot; starts a condition with a base form (&quot;Should I know&quot;), not with &quot;known&quot;.</source>
        <comment>new question 103.1: Should</comment>
        <translation>Умову з «Should I» будують з інфінітивом без частки to («Should I know»), а не з «known».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Were I known&quot; would be a passive (&quot;if I were known&quot;), which makes no sense with &quot;about the problem&quot;; an unreal past condition needs &quot;Had I known&quot;.</source>
        <comment>new question 103.1: Were</comment>
        <translation>«Were I known» — це був би пасивний стан («if I were known» — якби мене знали), а з «about the problem» це не має сенсу; для нереальної умови в минулому потрібно «Had I known».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In formal English, &quot;Had I known&quot; means &quot;If I had known&quot;: we leave out &quot;if&quot; and put &quot;had&quot; before the subject in an unreal past condition.</source>
        <comment>new question 103.1</comment>
        <translation>В офіційному стилі «Had I known» означає «If I had known»: «if» опускають, а «had» ставлять перед підметом (інверсія) у нереальній умові про минуле.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Should&quot; is followed by a base form (&quot;Should the government raise&quot;), not by &quot;to&quot;.</source>
        <comment>new question 103.2: Should</comment>
        <translation>Після «Should» іде інфінітив без частки to («Should the government raise»), а не «to».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;If&quot; needs a verb after the subject: &quot;If the government raised taxes&quot; or &quot;If the government were to raise&quot;.</source>
        <comment>new question 103.2: If</comment>
        <translation>Після «If» і підмета потрібен присудок: «If the government raised taxes» або «If the government were to raise».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Had the government&quot; needs a past participle (&quot;Had the government raised&quot;) and a past result (&quot;would have lost&quot;).</source>
        <comment>new question 103.2: Had</comment>
        <translation>Після «Had the government» потрібен дієприкметник минулого часу («Had the government raised») і результат у минулому («would have lost»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Were&quot; + subject + to-infinitive is a formal way to talk about an imagined future event: &quot;Were the government to raise taxes&quot; = if the government raised taxes.</source>
        <comment>new question 103.2</comment>
        <translation>«Were» + підмет + інфінітив з часткою to — так в офіційному стилі говорять про уявну подію в майбутньому: «Were the government to raise taxes» = «if the government raised taxes» (якби уряд підвищив податки).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Without &quot;there&quot;, the clause has no subject and seems to describe &quot;we&quot;.</source>
        <comment>new question 104.1: Being</comment>
        <translation>Без «there» у звороті немає підмета, і здається, що він описує «we».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We say &quot;there is nothing to do&quot;, not &quot;it is nothing to do&quot;, so the clause needs &quot;there&quot;.</source>
        <comment>new question 104.1: It being</comment>
        <translation>Кажуть «there is nothing to do», а не «it is nothing to do», тому у звороті потрібне «there».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;There was&quot; makes a full sentence, and two sentences cannot be joined by a comma alone.</source>
        <comment>new question 104.1: There was</comment>
        <translation>З «There was» виходить повне речення, а два речення не можна з’єднати самою лише комою.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An absolute clause has its own subject: &quot;There being nothing else to do&quot; means &quot;as there was nothing else to do&quot;.</source>
        <comment>new question 104.1</comment>
        <translation>Незалежний (абсолютний) дієприкметниковий зворот має власний підмет: «There being nothing else to do» означає «as there was nothing else to do» (оскільки більше не було чого робити).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Having&quot; cannot go straight before an adjective like &quot;bad&quot;: it would need &quot;been&quot; (&quot;having been so bad&quot;).</source>
        <comment>new question 104.2: having</comment>
        <translation>«Having» не ставиться безпосередньо перед прикметником на кшталт «bad»: потрібно було б «been» («having been so bad»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A to-infinitive cannot be the verb of a clause like this with its own subject: it must be &quot;The weather being so bad&quot;.</source>
        <comment>new question 104.2: to be</comment>
        <translation>Інфінітив з часткою to не може бути дієсловом такого звороту з власним підметом: має бути «The weather being so bad».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Been&quot; is a past participle and needs &quot;having&quot; before it; alone it leaves the clause without a verb.</source>
        <comment>new question 104.2: been</comment>
        <translation>«Been» — дієприкметник минулого часу, і перед ним потрібне «having»; саме по собі воно залишає зворот без дієслова.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A participle clause can have its own subject: &quot;The weather being so bad&quot; means &quot;as the weather was so bad&quot; and gives the reason for the main clause.</source>
        <comment>new question 104.2</comment>
        <translation>Дієприкметниковий зворот може мати власний підмет (незалежний, або абсолютний, дієприкметниковий зворот): «The weather being so bad» означає «as the weather was so bad» (оскільки погода була така погана) і вказує на причину того, про що йдеться в головному реченні.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Them&quot; makes a second main clause inside the sentence, with no linking word.</source>
        <comment>new question 105.1: them</comment>
        <translation>З «them» усередині речення виходить друге головне речення без сполучного слова.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Whom&quot; is for people, but novels are things.</source>
        <comment>new question 105.1: whom</comment>
        <translation>«Whom» уживається щодо людей, а романи — це предмети.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;What&quot; cannot refer back to a noun like &quot;novels&quot;; use &quot;which&quot;.</source>
        <comment>new question 105.1: what</comment>
        <translation>«What» не може відсилати до іменника, що стоїть перед ним, як-от «novels»; потрібно «which».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a non-defining relative clause we can use a quantifier + &quot;of which&quot; for things: &quot;none of which I had read&quot;.</source>
        <comment>new question 105.1</comment>
        <translation>В описовому (non-defining) означальному підрядному реченні про предмети можна вживати слово зі значенням кількості + «of which»: «none of which I had read».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Both of them&quot; makes a second main clause, joined by a comma alone.</source>
        <comment>new question 105.2: both of them</comment>
        <translation>З «both of them» виходить друге головне речення, приєднане самою лише комою.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a preposition such as &quot;of&quot;, use &quot;whom&quot;, not &quot;who&quot;.</source>
        <comment>new question 105.2: both of who</comment>
        <translation>Після прийменника, наприклад «of», уживайте «whom», а не «who».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Both&quot; needs &quot;of&quot; before &quot;whom&quot;: &quot;both of whom&quot;.</source>
        <comment>new question 105.2: both whom</comment>
        <translation>Між «both» і «whom» потрібне «of»: «both of whom».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a non-defining relative clause about people we use a quantifier + &quot;of whom&quot;: &quot;two older brothers, both of whom are doctors&quot;.</source>
        <comment>new question 105.2</comment>
        <translation>В описовому (non-defining) означальному підрядному реченні про людей уживається слово зі значенням кількості + «of whom»: «two older brothers, both of whom are doctors».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Is about to&quot; means &quot;very soon&quot; and does not go with &quot;in May&quot;.</source>
        <comment>new question 106.1: is about to</comment>
        <translation>«Is about to» означає «very soon» (ось-ось) і не поєднується з «in May».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Is going&quot; needs &quot;to&quot; before the verb: &quot;is going to open&quot;.</source>
        <comment>new question 106.1: is going</comment>
        <translation>Після «is going» перед дієсловом потрібне «to»: «is going to open».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Be to&quot; + infinitive (&quot;is to open&quot;) is used, especially in the news, for official plans and arrangements.</source>
        <comment>new question 106.1</comment>
        <translation>«Be to» + інфінітив («is to open») вживається, особливо в новинах, для офіційних планів і домовленостей.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Nobody has to leave&quot; means nobody is forced to leave, not that everyone must stay.</source>
        <comment>new question 106.2: has to</comment>
        <translation>«Nobody has to leave» означає «ніхто не зобов’язаний іти», а не те, що всі мають залишатися.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Be to&quot; + infinitive can give an order from someone in authority: &quot;Nobody is to leave&quot; = nobody may leave. &quot;Must&quot; gives the same order.</source>
        <comment>new question 106.2</comment>
        <translation>«Be to» + інфінітив може виражати наказ того, хто має на це владу: «Nobody is to leave» = нікому не можна йти. «Must» передає такий самий наказ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;All the wiser&quot; means &quot;even wiser, for this reason&quot;, which clashes with &quot;but&quot;.</source>
        <comment>new question 107.1: all</comment>
        <translation>«All the wiser» означає «ще розумніший, саме завдяки цьому», а це суперечить «but».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The fixed pattern is &quot;none the&quot; + comparative; &quot;not the wiser&quot; is not used.</source>
        <comment>new question 107.1: not</comment>
        <translation>Стійка конструкція — «none the» + вищий ступінь порівняння; «not the wiser» так не кажуть.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;No&quot; can go before a comparative (&quot;no wiser&quot;), but not before &quot;the&quot;: the phrase is &quot;none the wiser&quot;.</source>
        <comment>new question 107.1: no</comment>
        <translation>«No» може стояти перед вищим ступенем порівняння («no wiser»), але не перед «the»: правильно «none the wiser».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;None the&quot; + comparative means &quot;not at all more, in spite of this&quot;: &quot;none the wiser&quot; = I still didn&apos;t understand, even after reading twice.</source>
        <comment>new question 107.1</comment>
        <translation>«None the» + вищий ступінь порівняння означає «анітрохи не (розумніший, кращий), попри це»: «none the wiser» — я так нічого й не зрозумів, хоч і прочитав двічі.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pattern needs only a comparative (&quot;better&quot;), and &quot;the most better&quot; is not English.</source>
        <comment>new question 107.2: the most</comment>
        <translation>У цій конструкції потрібен лише вищий ступінь порівняння («better»), а «the most better» англійською не кажуть.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Much&quot; alone does not make this fixed phrase; it is &quot;so much the better&quot;.</source>
        <comment>new question 107.2: much the</comment>
        <translation>З одним лише «much» цей стійкий вираз не утворюється: правильно «so much the better».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;All the better&quot; and &quot;so much the better&quot; mean &quot;that is even better, for this reason&quot;: coming earlier would be even better.</source>
        <comment>new question 107.2</comment>
        <translation>«All the better» і «so much the better» означають «тим краще» (ще краще саме з цієї причини): якщо ти зможеш прийти трохи раніше, буде ще краще.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Although&quot; needs normal word order: &quot;Although you offer me a lot&quot;.</source>
        <comment>new question 108.1: Although</comment>
        <translation>Після «Although» потрібен звичайний порядок слів: «Although you offer me a lot».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Whatever&quot; goes before a noun or stands alone (&quot;whatever you offer&quot;), not before &quot;much&quot;.</source>
        <comment>new question 108.1: Whatever</comment>
        <translation>«Whatever» ставиться перед іменником або вживається самостійно («whatever you offer»), але не перед «much».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Even if&quot; needs normal word order: &quot;Even if you offer me a lot&quot;.</source>
        <comment>new question 108.1: Even if</comment>
        <translation>Після «Even if» потрібен звичайний порядок слів: «Even if you offer me a lot».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;However&quot; + &quot;much&quot; (or an adjective or adverb) means &quot;it does not matter how&quot;: &quot;However much you offer me&quot; = no matter how much you offer me.</source>
        <comment>new question 108.1</comment>
        <translation>«However» + «much» (або прикметник чи прислівник) означає «неважливо, наскільки»: «However much you offer me» = «no matter how much you offer me» (хоч скільки ви мені запропонуєте).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;No matter&quot; needs &quot;how&quot; before an adjective: &quot;No matter how tired she is&quot;.</source>
        <comment>new question 108.2: No matter</comment>
        <translation>Після «No matter» перед прикметником потрібне «how»: «No matter how tired she is».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;How tired she is&quot; is an exclamation or part of a reported question; it cannot mean &quot;no matter how&quot;.</source>
        <comment>new question 108.2: How</comment>
        <translation>«How tired she is» — це оклик або частина непрямого запитання; значення «неважливо, наскільки» воно не має.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Even&quot; alone is not a conjunction: it needs &quot;though&quot; or &quot;if&quot; and normal word order.</source>
        <comment>new question 108.2: Even</comment>
        <translation>«Even» саме по собі не сполучник: потрібне «though» або «if» і звичайний порядок слів.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;However&quot; + adjective means &quot;it does not matter how&quot;: &quot;However tired she is&quot; = no matter how tired she is.</source>
        <comment>new question 108.2</comment>
        <translation>«However» + прикметник означає «неважливо, наскільки»: «However tired she is» = «no matter how tired she is» (хоч яка вона втомлена).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Despite&quot; is a preposition: it takes a noun or -ing, not a clause with a subject.</source>
        <comment>new question 109.1: Despite</comment>
        <translation>«Despite» — прийменник: після нього йде іменник або форма на -ing, а не підрядне речення з підметом.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;As much&quot; lacks its second &quot;as&quot;: &quot;As much as I&apos;d love to stay&quot; is English.</source>
        <comment>new question 109.1: As much</comment>
        <translation>В «As much» бракує другого «as»: правильно «As much as I&apos;d love to stay».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Much as&quot; + clause means &quot;although&quot; and goes with verbs of liking or wanting: &quot;Much as I&apos;d love to stay&quot; = although I&apos;d really love to stay. &quot;Although&quot; is also correct.</source>
        <comment>new question 109.1</comment>
        <translation>«Much as» + підрядне речення означає «although» (хоча) і вживається з дієсловами, що виражають симпатію або бажання: «Much as I&apos;d love to stay» = хоча мені дуже хотілося б залишитися. «Although» теж правильно.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In spite of&quot; takes a noun or -ing (&quot;in spite of respecting&quot;), not a clause.</source>
        <comment>new question 109.2: In spite of</comment>
        <translation>Після «In spite of» іде іменник або форма на -ing («in spite of respecting»), а не підрядне речення.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Even&quot; alone is not a conjunction: it needs &quot;though&quot; or &quot;if&quot;.</source>
        <comment>new question 109.2: Even</comment>
        <translation>«Even» саме по собі не сполучник: потрібне «though» або «if».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Much as&quot; + clause means &quot;although&quot; with verbs of liking or feeling: &quot;Much as I respect his opinion&quot; = although I really respect it.</source>
        <comment>new question 109.2</comment>
        <translation>«Much as» + підрядне речення означає «although» (хоча) з дієсловами, що виражають симпатію або почуття: «Much as I respect his opinion» = хоча я дуже поважаю його думку.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An unstressed &quot;is&quot; after &quot;it&quot; goes when &quot;it&quot; goes: &quot;Raining again.&quot;</source>
        <comment>new question 110.1: Is raining again.</comment>
        <translation>Ненаголошене «is» після «it» випадає разом з «it»: «Raining again.»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In informal speech we often drop unstressed words at the start of a sentence: &quot;(It) sounds good&quot;, &quot;(Do you) want a coffee?&quot;, &quot;(It) doesn&apos;t matter&quot;, &quot;(I&apos;ll) see you later&quot;, &quot;(Are you) ready?&quot;</source>
        <comment>new question 110.1</comment>
        <translation>У неформальному мовленні часто пропускають ненаголошені слова на початку речення: «(It) sounds good», «(Do you) want a coffee?», «(It) doesn&apos;t matter», «(I&apos;ll) see you later», «(Are you) ready?»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An unstressed &quot;has&quot; goes together with its subject: &quot;(She&apos;s) gone home already.&quot;</source>
        <comment>new question 110.2: Has gone home already.</comment>
        <translation>Ненаголошене «has» випадає разом зі своїм підметом: «(She&apos;s) gone home already.»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Are&quot; cannot stay when &quot;you&quot; goes: we say &quot;Coming tonight?&quot;</source>
        <comment>new question 110.2: Are coming tonight?</comment>
        <translation>«Are» не може залишитися, якщо пропущено «you»: кажуть «Coming tonight?»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In casual speech the subject and an unstressed auxiliary at the start can be dropped together: &quot;(I) hope&quot;, &quot;(Have you) been here long?&quot;, &quot;(I) told you so&quot;.</source>
        <comment>new question 110.2</comment>
        <translation>У невимушеному мовленні підмет і ненаголошене допоміжне дієслово на початку речення можуть випадати разом: «(I) hope», «(Have you) been here long?», «(I) told you so».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;For&quot; cannot go before &quot;not to&quot; + verb; a negative purpose is &quot;so as not to&quot; or &quot;in order not to&quot;: &quot;so as not to wake the baby&quot;.</source>
        <comment>new question 111.1: for not to</comment>
        <translation>«For» не ставиться перед «not to» + дієслово, хоча українською й кажуть «для того, щоб не»; заперечну мету виражають за допомогою «so as not to» або «in order not to»: «so as not to wake the baby».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In order that&quot; needs a subject and a verb: &quot;in order that he wouldn&apos;t wake the baby&quot;.</source>
        <comment>new question 111.1: in order that not</comment>
        <translation>Після «in order that» потрібні підмет і присудок: «in order that he wouldn&apos;t wake the baby».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So as not to&quot; + infinitive expresses a negative purpose, with &quot;not&quot; before &quot;to&quot;: he spoke quietly to avoid waking the baby.</source>
        <comment>new question 111.1</comment>
        <translation>«So as not to» + інфінітив виражає заперечну мету (щоб не), причому «not» стоїть перед «to»: він говорив тихо, щоб не розбудити дитину.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In case&quot; needs a subject and a verb: &quot;in case she forgot it&quot;.</source>
        <comment>new question 111.2: in case</comment>
        <translation>Після «in case» потрібні підмет і присудок: «in case she forgot it».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So that&quot; needs a subject and a verb: &quot;so that she wouldn&apos;t forget it&quot;.</source>
        <comment>new question 111.2: so that not</comment>
        <translation>Після «so that» потрібні підмет і присудок: «so that she wouldn&apos;t forget it».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Not&quot; goes between &quot;in order&quot; and &quot;to&quot;: &quot;in order not to&quot;.</source>
        <comment>new question 111.2: not in order to</comment>
        <translation>«Not» ставиться між «in order» і «to»: «in order not to».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;In order not to&quot; + infinitive expresses a negative purpose, with &quot;not&quot; before &quot;to&quot;: she wrote the address down to avoid forgetting it.</source>
        <comment>new question 111.2</comment>
        <translation>«In order not to» + інфінітив виражає заперечну мету, причому «not» стоїть перед «to»: вона записала адресу, щоб не забути її.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Is&quot; needs an -ing form (&quot;is caring&quot;) or an adjective, not the infinitive &quot;care&quot;.</source>
        <comment>new question 112.1: is</comment>
        <translation>Після «is» потрібна форма на -ing («is caring») або прикметник, а не інфінітив «care».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;She&quot; needs &quot;does&quot;, not &quot;do&quot;: &quot;she does care&quot;.</source>
        <comment>new question 112.1: do</comment>
        <translation>З «she» потрібне «does», а не «do»: «she does care».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Has&quot; needs a past participle (&quot;has cared&quot;), not the infinitive &quot;care&quot;.</source>
        <comment>new question 112.1: has</comment>
        <translation>Після «has» потрібен дієприкметник минулого часу («has cared»), а не інфінітив «care».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We use &quot;do&quot; or &quot;does&quot; + infinitive without &quot;to&quot; to stress that something is really true, often to correct someone: &quot;she does care&quot; = she really cares.</source>
        <comment>new question 112.1</comment>
        <translation>«Do» або «does» + інфінітив без частки to підкреслює, що щось справді так, часто коли ми виправляємо співрозмовника: «she does care» = їй справді не байдуже.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Do&quot; is for the present, but &quot;when I left&quot; is in the past.</source>
        <comment>new question 112.2: do</comment>
        <translation>«Do» — для теперішнього часу, а «when I left» стосується минулого.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Was&quot; needs an -ing form (&quot;was locking&quot;), not the infinitive &quot;lock&quot;.</source>
        <comment>new question 112.2: was</comment>
        <translation>Після «was» потрібна форма на -ing («was locking»), а не інфінітив «lock».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Had&quot; needs a past participle (&quot;had locked&quot;), not the infinitive &quot;lock&quot;.</source>
        <comment>new question 112.2: had</comment>
        <translation>Після «had» потрібен дієприкметник минулого часу («had locked»), а не інфінітив «lock».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Did&quot; + infinitive without &quot;to&quot; stresses that something really happened: &quot;I did lock the door&quot; = I really locked it, whatever you think.</source>
        <comment>new question 112.2</comment>
        <translation>«Did» + інфінітив без частки to підкреслює, що щось справді сталося: «I did lock the door» = я справді замкнув двері, хоч би що ви думали.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The subject after the verb is &quot;the crowds&quot;, which is plural, so the verb is &quot;were&quot;.</source>
        <comment>new question 113.1: was</comment>
        <translation>Підмет після дієслова — «the crowds», він у множині, тому потрібне «were».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Did&quot; cannot replace &quot;be&quot;: &quot;the crowds&quot; needs the verb &quot;were&quot;.</source>
        <comment>new question 113.1: did</comment>
        <translation>«Did» не може замінити «be»: для «the crowds» потрібне дієслово «were».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sentence cannot lose its verb: &quot;Such the crowds&quot; has none.</source>
        <comment>new question 113.1: - (=nothing)</comment>
        <translation>Речення не може залишитися без дієслова: у «Such the crowds» його немає.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Such&quot; + &quot;be&quot; + subject at the start stresses a strong degree, and &quot;be&quot; agrees with the subject after it: &quot;Such were the crowds that...&quot; = the crowds were so big that...</source>
        <comment>new question 113.1</comment>
        <translation>«Such» + «be» + підмет на початку речення (інверсія) підкреслює високу міру, і «be» узгоджується з підметом, що стоїть після нього: «Such were the crowds that...» = натовп був такий великий, що...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;So&quot; and &quot;such&quot; cannot go together; the pattern is &quot;so&quot; + adjective.</source>
        <comment>new question 113.2: such</comment>
        <translation>«So» і «such» разом не вживаються: конструкція — «so» + прикметник.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Much&quot; does not describe the noise; the gap needs an adjective that does, such as &quot;loud&quot;.</source>
        <comment>new question 113.2: much</comment>
        <translation>«Much» не описує шум; тут потрібен прикметник, який його описує, наприклад «loud».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So&quot; + adjective + &quot;be&quot; + subject at the start of a sentence is a formal way to stress a degree: &quot;So loud was the noise that...&quot; = the noise was so loud that...</source>
        <comment>new question 113.2</comment>
        <translation>«So» + прикметник + «be» + підмет на початку речення (інверсія) — книжний спосіб підкреслити міру: «So loud was the noise that...» = шум був такий гучний, що...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Without &quot;that&quot;, &quot;she was leaving the company&quot; reads as a main clause and &quot;came&quot; has no subject.</source>
        <comment>new question 114.1: - (=nothing)</comment>
        <translation>Без «that» слова «she was leaving the company» сприймаються як головне речення, і в «came» немає підмета.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;It&quot; would need the that-clause later: &quot;It came as a surprise that she was leaving&quot;.</source>
        <comment>new question 114.1: It</comment>
        <translation>З «It» підрядне речення мало б стояти далі: «It came as a surprise that she was leaving».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A that-clause can be the subject of a sentence: &quot;That she was leaving the company came as a surprise&quot;. Here &quot;that&quot; cannot be left out.</source>
        <comment>new question 114.1</comment>
        <translation>Підрядне речення з «that» може бути підметом речення (українською «Те, що...»): «That she was leaving the company came as a surprise.» Тут «that» не можна пропустити.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Without &quot;that&quot; at the start, &quot;Nobody had read the report&quot; reads as a main clause and &quot;was&quot; has no subject.</source>
        <comment>new question 114.2: Nobody had read the report was clear.</comment>
        <translation>Без «that» на початку слова «Nobody had read the report» сприймаються як головне речення, і в «was» немає підмета.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Here &quot;that&quot; is a pronoun, and &quot;nobody had read the report&quot; is left with no link: say &quot;It was clear that...&quot;.</source>
        <comment>new question 114.2: That was clear nobody had read the report.</comment>
        <translation>Тут «that» — займенник, і «nobody had read the report» залишається без зв’язку з рештою речення: треба сказати «It was clear that...»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A that-clause can be the subject (&quot;That nobody had read the report was clear&quot;), and then &quot;that&quot; must stay. After &quot;It was clear&quot;, &quot;that&quot; may be left out.</source>
        <comment>new question 114.2</comment>
        <translation>Підрядне речення з «that» може бути підметом («That nobody had read the report was clear»), і тоді «that» обов’язкове. Після «It was clear» слово «that» можна пропустити.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When &quot;have&quot; + person means &quot;cause someone to be doing something&quot;, it takes the -ing form, not a to-infinitive: &quot;had the whole audience laughing&quot;.</source>
        <comment>new question 115.1: to laugh</comment>
        <translation>Коли «have» + людина означає «зробити так, щоб хтось щось робив», після нього йде форма на -ing, а не інфінітив з часткою to: «had the whole audience laughing».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A past participle would give a passive meaning (&quot;have something done&quot;), which does not fit.</source>
        <comment>new question 115.1: laughed</comment>
        <translation>Дієприкметник минулого часу надав би пасивного значення («have something done»), а воно тут не підходить.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Have&quot; + object + -ing form can mean &quot;cause someone to be doing something&quot;: &quot;He had the audience laughing&quot; = he got them laughing.</source>
        <comment>new question 115.1</comment>
        <translation>«Have» + додаток + форма на -ing може означати «зробити так, щоб хтось щось робив»: «He had the audience laughing» = він розсмішив публіку.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When &quot;can&apos;t have&quot; + person means &quot;can&apos;t allow&quot;, it takes the -ing form, not a to-infinitive: &quot;I can&apos;t have you walking home&quot;.</source>
        <comment>new question 115.2: to walk</comment>
        <translation>Коли «can&apos;t have» + людина означає «не можу дозволити», після нього йде форма на -ing, а не інфінітив з часткою to: «I can&apos;t have you walking home».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A past participle would give a passive meaning, as if someone else walked you home.</source>
        <comment>new question 115.2: walked</comment>
        <translation>Дієприкметник минулого часу надав би пасивного значення, ніби тебе додому проводжає хтось інший.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;For&quot; has no place in this pattern: it is &quot;have&quot; + object + -ing.</source>
        <comment>new question 115.2: for walking</comment>
        <translation>Прийменникові «for» у цій конструкції немає місця: «have» + додаток + форма на -ing.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;I can&apos;t have you doing something&quot; means &quot;I can&apos;t allow you to do it&quot;: after &quot;have&quot; + object we use the -ing form, &quot;walking&quot;.</source>
        <comment>new question 115.2</comment>
        <translation>«I can&apos;t have you doing something» означає «I can&apos;t allow you to do it» (я не можу допустити, щоб ти...): після «have» + додаток уживається форма на -ing — «walking».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In order to&quot; is followed by the infinitive (&quot;in order to move&quot;), not the -ing form.</source>
        <comment>new question 116.1: in order to moving</comment>
        <translation>Після «in order to» іде інфінітив («in order to move»), а не форма на -ing.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The &quot;to&quot; in &quot;with a view to&quot; is a preposition, so it takes the -ing form: &quot;with a view to moving&quot;.</source>
        <comment>new question 116.1: with a view to move</comment>
        <translation>«To» у «with a view to» — прийменник, тому після нього йде форма на -ing: «with a view to moving».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;With a view to&quot; is followed by the -ing form (&quot;moving&quot;), because its &quot;to&quot; is a preposition, not part of an infinitive.</source>
        <comment>new question 116.1</comment>
        <translation>Після «with a view to» іде форма на -ing («moving»), бо «to» тут — прийменник, а не частка інфінітива.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In order to&quot; is followed by the infinitive (&quot;in order to buy&quot;), not the -ing form.</source>
        <comment>new question 116.2: in order to</comment>
        <translation>Після «in order to» іде інфінітив («in order to buy»), а не форма на -ing.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;So as&quot; needs &quot;to&quot; and a verb: &quot;so as to buy&quot;.</source>
        <comment>new question 116.2: so as</comment>
        <translation>«So as» вимагає «to» і дієслова: «so as to buy».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;With the aim of&quot; ends in the preposition &quot;of&quot;, so it is followed by the -ing form: &quot;with the aim of buying&quot;.</source>
        <comment>new question 116.2</comment>
        <translation>«With the aim of» закінчується прийменником «of», тому після нього йде форма на -ing: «with the aim of buying».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Than&quot; goes with &quot;no sooner&quot;; &quot;hardly&quot; is followed by &quot;when&quot;.</source>
        <comment>new question 117.1: had I, than</comment>
        <translation>«Than» поєднується з «no sooner», а після «hardly» іде «when».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;Hardly&quot; at the start, the word order is inverted: &quot;had I&quot;, not &quot;I had&quot;.</source>
        <comment>new question 117.1: I had, when</comment>
        <translation>Якщо «Hardly» стоїть на початку, потрібна інверсія: «had I», а не «I had».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Did I&quot; needs the infinitive without &quot;to&quot; (&quot;did I sit&quot;), and &quot;sat&quot; for the earlier action needs &quot;had&quot;.</source>
        <comment>new question 117.1: did I, when</comment>
        <translation>Після «did I» потрібен інфінітив без частки to («did I sit»), а з «sat» для дії, що відбулася раніше, потрібне «had».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Hardly&quot; at the start of a sentence needs inversion (&quot;had I sat down&quot;) and is followed by &quot;when&quot;: &quot;Hardly had I sat down when the phone rang.&quot;</source>
        <comment>new question 117.1</comment>
        <translation>«Hardly» на початку речення вимагає інверсії («had I sat down»), а далі йде «when» (українською «Ледве я..., як...»): «Hardly had I sat down when the phone rang.»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After &quot;Not until ...&quot; at the start, normal word order is not possible: it must be &quot;did we see&quot;.</source>
        <comment>new question 117.2: we saw</comment>
        <translation>Після «Not until ...» на початку речення прямий порядок слів неможливий: має бути «did we see».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A main verb like &quot;see&quot; cannot go before the subject; here the inversion uses &quot;did&quot;: &quot;did we see&quot;, not &quot;saw we&quot;.</source>
        <comment>new question 117.2: saw we</comment>
        <translation>Смислове дієслово, як-от «see», не ставиться перед підметом; тут інверсію будують за допомогою «did»: «did we see», а не «saw we».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Not until&quot; at the start of a sentence needs inversion in the main clause, &quot;did&quot; + subject + infinitive: &quot;Not until the next morning did we see...&quot;</source>
        <comment>new question 117.2</comment>
        <translation>Якщо речення починається з «Not until», у головній частині потрібна інверсія — «did» + підмет + інфінітив без частки to: «Not until the next morning did we see...»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In which&quot; needs a noun before it (&quot;a room in which&quot;), so it cannot follow &quot;better&quot;.</source>
        <comment>new question 118.1: in which</comment>
        <translation>Перед «in which» потрібен іменник («a room in which»), тому воно не може стояти після «better».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;So that&quot; gives a purpose or a result, but here we explain in what way the heater is better.</source>
        <comment>new question 118.1: so that</comment>
        <translation>«So that» виражає мету або наслідок, а тут пояснюється, чим саме обігрівач кращий.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In that&quot; means &quot;because&quot; or &quot;in the sense that&quot; and explains in what way something is true: the heater is better because it uses less power.</source>
        <comment>new question 118.1</comment>
        <translation>«In that» означає «because» або «in the sense that» (тим, що; у тому сенсі, що) і пояснює, чим саме або в якому сенсі це так: обігрівач кращий тим, що споживає значно менше енергії.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;In which&quot; needs a noun before it (&quot;a flat in which&quot;), so it cannot follow &quot;lucky&quot;.</source>
        <comment>new question 118.2: in which</comment>
        <translation>Перед «in which» потрібен іменник («a flat in which»), тому воно не може стояти після «lucky».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;In what&quot; would need something missing in its clause (&quot;in what my parents gave me&quot;), but &quot;my parents could help me with the rent&quot; is complete; to say in what way I was lucky, use &quot;in that&quot;.</source>
        <comment>new question 118.2: in what</comment>
        <translation>Після «in what» у підрядному реченні чогось має бракувати («in what my parents gave me»), а «my parents could help me with the rent» — повне речення; щоб сказати, у чому саме мені пощастило, уживайте «in that».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;In that&quot; explains in what way something is true: I was lucky because my parents could help. &quot;Lucky that&quot; is also correct: it simply says what I was lucky about.</source>
        <comment>new question 118.2</comment>
        <translation>«In that» пояснює, чим саме або в якому сенсі це так: мені пощастило в тому, що батьки могли допомогти. «Lucky that» теж правильно: цей варіант просто повідомляє, у чому мені пощастило.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The present &quot;does&quot; is wrong here: this pattern takes a past form, even though it means now.</source>
        <comment>new question 119.1: does</comment>
        <translation>Теперішній час «does» тут неправильний: ця конструкція вимагає форми минулого часу, хоча йдеться про теперішнє.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;It&apos;s about time&quot; + subject, we use a past form, not &quot;will&quot;.</source>
        <comment>new question 119.1: will do</comment>
        <translation>Після «It&apos;s about time» + підмет уживається форма минулого часу, а не «will».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Had done&quot; points to an earlier past; this pattern uses the past simple for now: &quot;did&quot;.</source>
        <comment>new question 119.1: had done</comment>
        <translation>«Had done» вказує на ще раніше минуле, а в цій конструкції для теперішнього вживається Past Simple: «did».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After &quot;It&apos;s (about) time&quot; + subject we use a past tense with present meaning: &quot;It&apos;s about time the council did something&quot; = it should do something now.</source>
        <comment>new question 119.1</comment>
        <translation>Після «It&apos;s (about) time» + підмет уживається минулий час зі значенням теперішнього: «It&apos;s about time the council did something» = міській раді слід щось зробити вже зараз.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After &quot;It&apos;s time&quot; + subject, we use a past form (&quot;we went&quot;), not the present.</source>
        <comment>new question 119.2: It&apos;s time we go home.</comment>
        <translation>Після «It&apos;s time» + підмет уживається форма минулого часу («we went»), а не теперішнього.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Had gone&quot; points to an earlier past; the pattern uses the past simple: &quot;we went&quot;.</source>
        <comment>new question 119.2: It&apos;s high time we had gone home.</comment>
        <translation>«Had gone» вказує на ще раніше минуле, а в цій конструкції потрібен Past Simple: «we went».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After &quot;It&apos;s time&quot; we use either a to-infinitive (&quot;It&apos;s time (for us) to go home&quot;) or a subject + past tense with present meaning (&quot;It&apos;s time we went home&quot;).</source>
        <comment>new question 119.2</comment>
        <translation>Після «It&apos;s time» уживається або інфінітив з часткою to («It&apos;s time (for us) to go home»), або підмет + минулий час зі значенням теперішнього («It&apos;s time we went home»).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The idea is about time, but &quot;It was only when ...&quot; is completed by &quot;that&quot;.</source>
        <comment>new question 120.1: when</comment>
        <translation>За змістом ідеться про час, але конструкцію «It was only when ...» завершує слово «that».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Then&quot; cannot join the two parts of &quot;It was only when X ... Y&quot;.</source>
        <comment>new question 120.1: then</comment>
        <translation>«Then» не може з’єднати дві частини конструкції «It was only when X ... Y».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;Which&quot; needs a noun to refer to; in a cleft sentence about time, the link is &quot;that&quot;.</source>
        <comment>new question 120.1: which</comment>
        <translation>«Which» має відсилати до іменника, а в емфатичній конструкції про час сполучне слово — «that».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;It was only when X that Y&quot; is a cleft sentence that stresses when something happened: I realised only at the moment I saw her face.</source>
        <comment>new question 120.1</comment>
        <translation>«It was only when X that Y» — емфатична (cleft) конструкція, що підкреслює, коли щось сталося: я зрозумів це лише тієї миті, коли побачив її обличчя.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;What&quot; cannot follow a noun like &quot;Tom&quot;; a cleft sentence uses &quot;who&quot; or &quot;that&quot;.</source>
        <comment>new question 120.2: what</comment>
        <translation>«What» не ставиться після іменника, як-от «Tom»; в емфатичній конструкції вживається «who» або «that».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Which&quot; is for things, but Tom is a person.</source>
        <comment>new question 120.2: which</comment>
        <translation>«Which» уживається щодо предметів, а Том — людина.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A cleft sentence &quot;It was X who/that...&quot; stresses one person: Tom, not his brother. For a person we use &quot;who&quot; or &quot;that&quot;.</source>
        <comment>new question 120.2</comment>
        <translation>Емфатична (cleft) конструкція «It was X who/that...» виокремлює одну особу: саме Том, а не його брат. Щодо людини вживається «who» або «that».</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <location filename="../forms/PracticeWindow.cpp" line="+40"/>
        <source>Practise your mistakes</source>
        <translation>Робота над помилками</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Check</source>
        <extracomment>Marks the answer given to a practised question.</extracomment>
        <translation>Перевірити</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <extracomment>Goes on to the next practised question.</extracomment>
        <translation>Далі</translation>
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
        <translation>Нове запитання з теми «%1»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question %1 of %2 to practise: a new one on %3</source>
        <extracomment>Above a new question planned for a round: its place, then its grammar point.</extracomment>
        <translation>Робота над помилками: запитання %1 з %2, нове, з теми «%3»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Question %1 of %2 to practise</source>
        <translation>Робота над помилками: запитання %1 з %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Key %1 ticks or unticks it</source>
        <translation>Клавіша %1 ставить або знімає позначку</translation>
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
        <translation>Тепер правильно: %1 з %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Try another round</source>
        <extracomment>Starts another round: the questions still wrong, and new ones on the points to work on.</extracomment>
        <translation>Ще одне коло запитань</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>Practised: %1.</source>
        <extracomment>After a round: the grammar points now practised, by name.</extracomment>
        <translation>
            <numerusform>Відпрацьовано тему: %1.</numerusform>
            <numerusform>Відпрацьовано теми: %1.</numerusform>
            <numerusform>Відпрацьовано теми: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Needs more work: %1.</source>
        <extracomment>After a round: the grammar points that need more work, by name.</extracomment>
        <translation>
            <numerusform>Треба ще попрацювати над темою: %1.</numerusform>
            <numerusform>Треба ще попрацювати над темами: %1.</numerusform>
            <numerusform>Треба ще попрацювати над темами: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>No new questions are left on: %1.</source>
        <extracomment>After a round: the grammar points whose new questions have all been asked.</extracomment>
        <translation>
            <numerusform>Нових запитань із цієї теми більше немає: %1.</numerusform>
            <numerusform>Нових запитань із цих тем більше немає: %1.</numerusform>
            <numerusform>Нових запитань із цих тем більше немає: %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Question %1 of %2</source>
        <comment>in the list of questions still wrong</comment>
        <extracomment>One of the questions listed after &quot;Still wrong:&quot;, as the test showed its place.</extracomment>
        <translation>запитання %1 з %2</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Still wrong: %1.</source>
        <extracomment>After a round of practice: the questions still answered wrong, as &quot;Question 5 of 30&quot;.</extracomment>
        <translation>
            <numerusform>Досі неправильно: %1.</numerusform>
            <numerusform>Досі неправильно: %1.</numerusform>
            <numerusform>Досі неправильно: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <location filename="../printing/linux/CupsPrintJob.cpp" line="+121"/>
        <source>The print job could not be prepared: %1</source>
        <translation>Не вдалося підготувати завдання друку: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../printing/windows/WindowsPrintJob.cpp" line="+80"/>
        <source>The printer &quot;%1&quot; could not start the print job.</source>
        <translation>Принтер «%1» не зміг почати завдання друку.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../printing/windows/WindowsPrintJob.cpp" line="+11"/>
        <source>The printer &quot;%1&quot; could not start a new page.</source>
        <translation>Принтер «%1» не зміг почати нову сторінку.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../printing/windows/WindowsPrintJob.cpp" line="+9"/>
        <source>The printer &quot;%1&quot; could not finish the print job.</source>
        <translation>Принтер «%1» не зміг завершити завдання друку.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The pages could not be written whole to the folder %1 (%2), so nothing was sent to the printer.</source>
        <translation>Не вдалося повністю записати сторінки в папку %1 (%2), тому на принтер нічого не надіслано.</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <location filename="../printing/linux/CupsLibrary.cpp" line="+16"/>
        <location filename="../printing/linux/PrintService.cpp" line="+77"/>
        <location filename="../printing/windows/WindowsPrintJob.cpp" line="-67"/>
        <source>The print service cannot be reached (%1), so nothing can be printed.</source>
        <translation>Служба друку недоступна (%1), тому нічого не можна надрукувати.</translation>
    </message>
    <message>
        <location filename="../printing/linux/PrintService.cpp" line="-15"/>
        <source>its answer could not be understood</source>
        <translation>її відповідь не вдалося розібрати</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+10"/>
        <source>The print service cannot be reached (%1: %2), so nothing can be printed.</source>
        <translation>Служба друку недоступна (%1: %2), тому нічого не можна надрукувати.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it did not answer in time</source>
        <translation>вона не відповіла вчасно</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The printer had begun to print it.</source>
        <translation>Принтер уже почав його друкувати.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The job was stopped.</source>
        <translation>Завдання зупинено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The job had not fully arrived.</source>
        <translation>Завдання надійшло не повністю.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The print service did not get all of the job.</source>
        <translation>Служба друку отримала завдання не повністю.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its owner cancelled it.</source>
        <translation>Його скасував власник.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The printer&apos;s operator cancelled it.</source>
        <translation>Його скасував оператор принтера.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was cancelled at the printer.</source>
        <translation>Його скасували на самому принтері.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>The print service gave up on it.</source>
        <translation>Служба друку відмовилася від нього.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The printer reported errors while printing it.</source>
        <translation>Принтер повідомив про помилки під час друку.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>The printer could not read the pages.</source>
        <translation>Принтер не зміг прочитати сторінки.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is held until a time set for it.</source>
        <translation>Його відкладено до призначеного часу.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer has stopped.</source>
        <translation>Принтер зупинився.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer is paused.</source>
        <translation>Принтер призупинено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer is offline.</source>
        <translation>Принтер не в мережі.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer is out of paper.</source>
        <translation>У принтері закінчився папір.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer needs paper.</source>
        <translation>Принтеру потрібен папір.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The paper is jammed.</source>
        <translation>Застряг папір.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer is out of toner.</source>
        <translation>У принтері закінчився тонер.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer is out of ink.</source>
        <translation>У принтері закінчилося чорнило.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A door of the printer is open.</source>
        <translation>Відкрито дверцята принтера.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer&apos;s cover is open.</source>
        <translation>Відкрито кришку принтера.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The print service is still connecting to the printer.</source>
        <translation>Служба друку ще під’єднується до принтера.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>asking why the printer takes no jobs</source>
        <translation>під час запиту, чому принтер не приймає завдання</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+131"/>
        <source>the print service gives no reason.</source>
        <translation>служба друку не називає причини.</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>asking for the printer&apos;s paper</source>
        <translation>під час запиту відомостей про папір принтера</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>asking for the printers</source>
        <translation>під час запиту списку принтерів</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../printing/windows/WindowsPrintJob.cpp" line="+27"/>
        <source>No printer is installed.</source>
        <translation>Не встановлено жодного принтера.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../printing/windows/WindowsPrintJob.cpp" line="+3"/>
        <source>No printer is set as the default printer.</source>
        <translation>Типовий принтер не вибрано.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The printer &quot;%1&quot; is stopped or reports an error, so it cannot take the job: %2</source>
        <translation>Принтер «%1» зупинено або він повідомляє про помилку, тому не може прийняти завдання: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer &quot;%1&quot; is not accepting jobs: %2</source>
        <translation>Принтер «%1» не приймає завдання: %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>handing over the job</source>
        <translation>під час передавання завдання</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../printing/windows/WindowsPrintJob.cpp" line="+19"/>
        <source>The printer &quot;%1&quot; refused the print job: %2</source>
        <translation>Принтер «%1» відхилив завдання друку: %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The print job on &quot;%1&quot; was stopped: %2</source>
        <translation>Завдання друку на принтері «%1» зупинено: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The print job on &quot;%1&quot; was aborted: %2</source>
        <translation>Завдання друку на принтері «%1» перервано: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The print job on &quot;%1&quot; was cancelled: %2</source>
        <translation>Завдання друку на принтері «%1» скасовано: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printer &quot;%1&quot; stopped with the job still waiting: %2</source>
        <translation>Принтер «%1» зупинився, а завдання досі чекає: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The print service did not respond within %1 seconds, so nothing was printed.</source>
        <translation>Служба друку не відповіла за %1 с, тому нічого не надруковано.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The print service did not respond within %1 seconds while taking the job for &quot;%2&quot;; whether it will be printed is not known.</source>
        <translation>Служба друку не відповіла за %1 с, коли приймала завдання для принтера «%2»; невідомо, чи його буде надруковано.</translation>
    </message>
    <message>
        <location filename="../printing/windows/WindowsPrintJob.cpp" line="-44"/>
        <source>The printer &quot;%1&quot; is stopped or reports an error, so it cannot take the job.</source>
        <translation>Принтер «%1» зупинено або він повідомляє про помилку, тому не може прийняти завдання.</translation>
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
        <translation>Папка з файлами</translation>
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
        <translation>Псевдонім</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Ярлик</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <location filename="../report/ReportOutput.cpp" line="+40"/>
        <source>The list of mistakes could not be saved as %1: %2</source>
        <translation>Не вдалося зберегти список помилок у файл %1: %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>This system cannot write text in code page 1251.</source>
        <translation>Ця система не підтримує запис тексту в кодовій сторінці 1251.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The list of mistakes could not be saved as %1: it is not an ordinary file (it is a named pipe, a device or a folder), so it was left as it is.</source>
        <translation>Не вдалося зберегти список помилок у файл %1: це не звичайний файл (а іменований канал, пристрій або папка), тому його залишено без змін.</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <location filename="../report/Review.cpp" line="+29"/>
        <source>one</source>
        <comment>how many answers</comment>
        <translation>одну</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>two</source>
        <comment>how many answers</comment>
        <translation>дві</translation>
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
        <translation>чотири</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>five</source>
        <comment>how many answers</comment>
        <translation>п’ять</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>six</source>
        <comment>how many answers</comment>
        <translation>шість</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>one</source>
        <comment>of how many answers</comment>
        <translation>однієї</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>two</source>
        <comment>of how many answers</comment>
        <translation>двох</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>three</source>
        <comment>of how many answers</comment>
        <translation>трьох</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>four</source>
        <comment>of how many answers</comment>
        <translation>чотирьох</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>five</source>
        <comment>of how many answers</comment>
        <translation>п’яти</translation>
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
        <translation>правильний, і ви його позначили</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right, but you missed it</source>
        <translation>правильний, але ви його пропустили</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong, but you ticked it</source>
        <translation>неправильний, але ви його позначили</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong, not ticked</source>
        <translation>неправильний, не позначений</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>You got it right.</source>
        <translation>Ви відповіли правильно.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You left it unanswered.</source>
        <translation>Ви залишили запитання без відповіді.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You missed the right answer.</source>
        <translation>Ви пропустили правильну відповідь.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You missed both right answers.</source>
        <translation>Ви пропустили обидві правильні відповіді.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>You missed all %1 right answers.</source>
        <translation>
            <numerusform>Ви пропустили %1 правильну відповідь.</numerusform>
            <numerusform>Ви пропустили всі %1 правильні відповіді.</numerusform>
            <numerusform>Ви пропустили всі %1 правильних відповідей.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>You missed %1 of the %2 right answers.</source>
        <extracomment>%1 and %2 are numbers in words: &quot;You missed one of the three right answers.&quot;</extracomment>
        <translation>
            <numerusform>Ви пропустили %1 з %2 правильних відповідей.</numerusform>
            <numerusform>Ви пропустили %1 з %2 правильних відповідей.</numerusform>
            <numerusform>Ви пропустили %1 з %2 правильних відповідей.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You ticked a wrong answer.</source>
        <translation>Ви позначили неправильну відповідь.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>You ticked %1 wrong answers.</source>
        <translation>
            <numerusform>Ви позначили %1 неправильну відповідь.</numerusform>
            <numerusform>Ви позначили %1 неправильні відповіді.</numerusform>
            <numerusform>Ви позначили %1 неправильних відповідей.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You ticked a wrong answer instead of the right one.</source>
        <translation>Ви позначили неправильну відповідь замість правильної.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>You ticked %1 wrong answers instead of the right one.</source>
        <translation>
            <numerusform>Ви позначили %1 неправильну відповідь замість правильної.</numerusform>
            <numerusform>Ви позначили %1 неправильні відповіді замість правильної.</numerusform>
            <numerusform>Ви позначили %1 неправильних відповідей замість правильної.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You ticked a wrong answer and missed both right answers.</source>
        <translation>Ви позначили неправильну відповідь і пропустили обидві правильні.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>You ticked %1 wrong answers and missed both right answers.</source>
        <translation>
            <numerusform>Ви позначили %1 неправильну відповідь і пропустили обидві правильні.</numerusform>
            <numerusform>Ви позначили %1 неправильні відповіді й пропустили обидві правильні.</numerusform>
            <numerusform>Ви позначили %1 неправильних відповідей і пропустили обидві правильні.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>You ticked a wrong answer and missed all %1 right answers.</source>
        <translation>
            <numerusform>Ви позначили неправильну відповідь і пропустили %1 правильну відповідь.</numerusform>
            <numerusform>Ви позначили неправильну відповідь і пропустили всі %1 правильні відповіді.</numerusform>
            <numerusform>Ви позначили неправильну відповідь і пропустили всі %1 правильних відповідей.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>You ticked %1 wrong answers and missed all %2 right answers.</source>
        <extracomment>%1 wrong answers ticked, all %2 right answers missed; the plural form follows %1.</extracomment>
        <translation>
            <numerusform>Ви позначили %1 неправильну відповідь і пропустили всі %2 правильних.</numerusform>
            <numerusform>Ви позначили %1 неправильні відповіді й пропустили всі %2 правильних.</numerusform>
            <numerusform>Ви позначили %1 неправильних відповідей і пропустили всі %2 правильних.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>You ticked a wrong answer and missed %1 of the %2 right answers.</source>
        <translation>
            <numerusform>Ви позначили неправильну відповідь і пропустили %1 з %2 правильних.</numerusform>
            <numerusform>Ви позначили неправильну відповідь і пропустили %1 з %2 правильних.</numerusform>
            <numerusform>Ви позначили неправильну відповідь і пропустили %1 з %2 правильних.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>You ticked %1 wrong answers and missed %2 of the %3 right answers.</source>
        <extracomment>The plural form follows %1, the wrong answers ticked.</extracomment>
        <translation>
            <numerusform>Ви позначили %1 неправильну відповідь і пропустили %2 з %3 правильних.</numerusform>
            <numerusform>Ви позначили %1 неправильні відповіді й пропустили %2 з %3 правильних.</numerusform>
            <numerusform>Ви позначили %1 неправильних відповідей і пропустили %2 з %3 правильних.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question %1 of %2</source>
        <translation>Запитання %1 з %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2 of %3 right; nothing to review</source>
        <extracomment>The review&apos;s heading: the level, its right answers of its questions.</extracomment>
        <translation>Рівень «%1»: правильно %2 з %3; розбирати нічого</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1: %2 of %3 right; %n to review</source>
        <extracomment>The review&apos;s heading: the level, its right answers of its questions, %n mistakes.</extracomment>
        <translation>
            <numerusform>Рівень «%1»: правильно %2 з %3; %n помилка для розбору</numerusform>
            <numerusform>Рівень «%1»: правильно %2 з %3; %n помилки для розбору</numerusform>
            <numerusform>Рівень «%1»: правильно %2 з %3; %n помилок для розбору</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReviewCard</name>
    <message>
        <location filename="../forms/MarkedAnswers.cpp" line="+65"/>
        <source>ticked</source>
        <extracomment>Whether the learner ticked an option, said for the box drawn beside it.</extracomment>
        <translation>позначено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not ticked</source>
        <translation>не позначено</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Option %1, %2, %3.</source>
        <extracomment>One option of a reviewed question as a screen reader says it: its number, its text and its mark (&quot;right, but you missed it&quot;).</extracomment>
        <translation>Варіант %1, %2, %3.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Why: %1</source>
        <extracomment>Before the reason of a question, on the review&apos;s cards and in the practice.</extracomment>
        <translation>Чому? %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Why? %1</source>
        <extracomment>Before the reason of a question, as a screen reader says it.</extracomment>
        <translation>Чому? %1</translation>
    </message>
    <message>
        <location filename="../forms/ReviewCard.cpp" line="+32"/>
        <source>%1 (No. %2 in the list of mistakes)</source>
        <extracomment>A review card&apos;s first line: &quot;Question 3 of 30 (No. 93 in the list of mistakes)&quot;.</extracomment>
        <translation>%1 (№ %2 у списку помилок)</translation>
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
        <translation>%1, номер %2 у списку помилок. %3</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <location filename="../forms/ReviewWindow.cpp" line="+33"/>
        <source>&amp;Show the questions I got right too</source>
        <extracomment>The box under the review&apos;s cards; &amp; marks the letter of its Alt key.</extracomment>
        <translation>&amp;Показувати й запитання без помилок</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Try these again</source>
        <extracomment>The button that practises the questions answered wrong; &amp; marks its Alt key&apos;s letter.</extracomment>
        <translation>&amp;Відповісти на них ще раз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You answered every question of this level right, so there is no mistake to review.</source>
        <translation>Ви правильно відповіли на всі запитання цього рівня, тож розбирати нічого.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <location filename="../report/Spoken.cpp" line="+38"/>
        <location line="+26"/>
        <source>that is</source>
        <extracomment>How &quot;=&quot; is read out, as in &quot;(= they)&quot;.</extracomment>
        <translation>тобто</translation>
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
        <translation>і</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>percent</source>
        <extracomment>How &quot;%&quot; is read out after a number.</extracomment>
        <translation>відсотків</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>or</source>
        <extracomment>How &quot;/&quot; is read out between two words, as in &quot;must / have to&quot;.</extracomment>
        <translation>або</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>for example</source>
        <translation>наприклад</translation>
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
        <translation>нічого, залишити пропуск порожнім</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <location filename="../report/SystemReason.cpp" line="+23"/>
        <source>there is no space left on the disk</source>
        <translation>на диску не залишилося місця</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>your share of the disk is full</source>
        <translation>вашу квоту на диску вичерпано</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file would be larger than the disk allows</source>
        <translation>файл був би більшим, ніж дозволяє диск</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the disk can only be read, not written</source>
        <translation>диск доступний лише для читання</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>you have no permission to write there</source>
        <translation>у вас немає прав на запис у це місце</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>this is not allowed there</source>
        <translation>тут це не дозволено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name is too long</source>
        <translation>ім’я задовге</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>there is no such file or folder</source>
        <translation>немає такого файлу або папки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a part of the path is not a folder</source>
        <translation>частина шляху не є папкою</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>that is a folder</source>
        <translation>це папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the disk could not be read or written</source>
        <translation>не вдалося прочитати диск або записати на нього</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is in use</source>
        <translation>файл використовується</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../forms/Unit1.cpp" line="+11"/>
        <source>Question %1 of %2</source>
        <translation>Запитання %1 з %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../forms/TestNarration.cpp" line="+91"/>
        <source>End of the %1. You answered %n of %2 questions. Result shows your score.</source>
        <extracomment>Said when the learner steps past a level&apos;s last question; &quot;Result&quot; is the button that reads &quot;Rezult&quot;.</extracomment>
        <translation>
            <numerusform>Кінець рівня «%1». Ви відповіли на %n з %2 запитань. Кнопка «Результат» покаже підсумки.</numerusform>
            <numerusform>Кінець рівня «%1». Ви відповіли на %n з %2 запитань. Кнопка «Результат» покаже підсумки.</numerusform>
            <numerusform>Кінець рівня «%1». Ви відповіли на %n з %2 запитань. Кнопка «Результат» покаже підсумки.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Question %1 of %2, %3</source>
        <translation>Запитання %1 з %2, рівень «%3»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Question %1 of %2, %3. %4</source>
        <extracomment>Heard on the first option of each question: its place, the level and the stem.</extracomment>
        <translation>Запитання %1 з %2, рівень «%3». %4</translation>
    </message>
    <message>
        <location filename="../forms/Unit1.cpp" line="+38"/>
        <source>Lexorin, English Grammar Test: Basic, Pre-Intermediate, Intermediate, Advanced. Choose a level, then press Start.</source>
        <extracomment>The intro picture, which shows the program&apos;s name, what it is and the four levels, in the language of the interface.</extracomment>
        <translation>Lexorin, тест з англійської граматики: рівні «Базовий», «Нижче середнього», «Середній» і «Просунутий». Виберіть рівень і натисніть «Почати».</translation>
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
        <translation>Базовий</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pre-Intermediate Level</source>
        <extracomment>A level&apos;s name: its tab, and quoted in every text about the level.</extracomment>
        <translation>Нижче середнього</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate Level</source>
        <extracomment>A level&apos;s name: its tab, and quoted in every text about the level.</extracomment>
        <translation>Середній</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advanced Level</source>
        <extracomment>A level&apos;s name: its tab, and quoted in every text about the level.</extracomment>
        <translation>Просунутий</translation>
    </message>
    <message>
        <location filename="../forms/TestNarration.cpp" line="-19"/>
        <location line="+37"/>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clears the ticks of this level and begins it again.</source>
        <translation>Знімає позначки цього рівня й починає його заново.</translation>
    </message>
    <message>
        <location filename="../forms/Unit1.cpp" line="+75"/>
        <source>Key %1 ticks or unticks this option</source>
        <translation>Клавіша %1 ставить або знімає позначку цього варіанта</translation>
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
        <translation>Рівень «%1». Кнопка «Почати» розпочне його.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../forms/Unit2.cpp" line="+34"/>
        <source>Printing the list of mistakes of %1: %2</source>
        <translation>Друк списку помилок рівня «%1»: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1</source>
        <extracomment>The chart&apos;s title: a level&apos;s name, as its tab reads.</extracomment>
        <translation>Рівень «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All</source>
        <extracomment>The bar of all the level&apos;s questions, its name under it (about 60 pixels).</extracomment>
        <translation>Усього</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct</source>
        <extracomment>The bar of the questions answered right, its name under it (about 60 pixels).</extracomment>
        <translation>Правильно</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2 of %3 correct</source>
        <translation>Рівень «%1»: правильно %2 з %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bar chart of %1. All %2, Correct %3.</source>
        <translation>Стовпчикова діаграма рівня «%1». Усього %2, правильно %3.</translation>
    </message>
    <message numerus="yes">
        <location line="+44"/>
        <source>Sent %n pages to %1.</source>
        <extracomment>The status line after Print: the pages sent and the printer&apos;s name.</extracomment>
        <translation>
            <numerusform>Надіслано %n сторінку на %1.</numerusform>
            <numerusform>Надіслано %n сторінки на %1.</numerusform>
            <numerusform>Надіслано %n сторінок на %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Text files (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Saved %n lines as %1.</source>
        <extracomment>The status line after Save: the lines the file holds and its name.</extracomment>
        <translation>
            <numerusform>Збережено %n рядок у файл %1.</numerusform>
            <numerusform>Збережено %n рядки у файл %1.</numerusform>
            <numerusform>Збережено %n рядків у файл %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Saved %n lines as %1, in the folder %2.</source>
        <extracomment>Said to a screen reader after Save: the lines the file holds, its name and the name of the folder it is in.</extracomment>
        <translation>
            <numerusform>Збережено %n рядок у файл %1 у папці «%2».</numerusform>
            <numerusform>Збережено %n рядки у файл %1 у папці «%2».</numerusform>
            <numerusform>Збережено %n рядків у файл %1 у папці «%2».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WeakPoints</name>
    <message>
        <location filename="../report/WeakPoints.cpp" line="+51"/>
        <source>%1: %2 of %3 wrong</source>
        <extracomment>A weak point at the head of the review: the grammar point, then how many of the level&apos;s questions on it were answered wrong: &quot;Articles: 3 of 4 wrong&quot;.</extracomment>
        <translation>%1: неправильно %2 з %3</translation>
    </message>
</context>
<context>
    <name>WeakPointsPanel</name>
    <message>
        <location filename="../forms/WeakPointsPanel.cpp" line="+25"/>
        <source>Your weak points</source>
        <extracomment>Above the grammar points of the level&apos;s mistakes, at the head of the review.</extracomment>
        <translation>Ваші слабкі місця</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click a point, or press Return, to go to its mistakes</source>
        <translation>Клацніть тему або натисніть Enter, щоб перейти до її помилок</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>%n weak points; the most missed: %1.</source>
        <extracomment>Heard as the review opens: how many grammar points the mistakes are on, and the one with the most mistakes, by name.</extracomment>
        <translation>
            <numerusform>%n слабке місце; найбільше помилок: %1.</numerusform>
            <numerusform>%n слабкі місця; найбільше помилок: %1.</numerusform>
            <numerusform>%n слабких місць; найбільше помилок: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/main.cpp" line="+73"/>
        <source>lexorin: the windows cannot be shown, as Qt&apos;s platform plugin is missing: %1</source>
        <extracomment>%1 is Qt&apos;s own words, which name the plugin.</extracomment>
        <translation>lexorin: неможливо показати вікна, бо не знайдено платформний модуль Qt: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>lexorin: no display: %1</source>
        <translation>lexorin: немає дисплея: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>lexorin: write error: %1</source>
        <translation>lexorin: помилка запису: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>lexorin: option &apos;%1&apos; needs a value</source>
        <translation>lexorin: для параметра «%1» потрібне значення</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>lexorin: --language takes %1, not &apos;%2&apos;</source>
        <extracomment>%1 lists the codes with their names, &quot;en (English), ru (Russian), uk (Ukrainian)&quot;; %2 is what followed --language.</extracomment>
        <translation>lexorin: --language приймає одне зі значень %1, а не «%2»</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+19"/>
        <source>lexorin: unknown option or argument &apos;%1&apos;</source>
        <translation>lexorin: невідомий параметр або аргумент «%1»</translation>
    </message>
</context>
</TS>
