<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>EditorWindow</name>
    <message>
        <location filename="../EditorWindow.cpp" line="106"/>
        <source>Pelnora Quiz Editor</source>
        <translation>Редактор викторин Пелнора</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="123"/>
        <location filename="../EditorWindow.cpp" line="266"/>
        <source>Add pictures</source>
        <translation>Добавить картинки</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="135"/>
        <source>Make a picture quiz from your own photos</source>
        <translation>Сделайте викторину в картинках из своих фотографий</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="137"/>
        <source>&amp;New quiz</source>
        <translation>&amp;Новая викторина</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="138"/>
        <source>&amp;Open quiz...</source>
        <translation>&amp;Открыть викторину...</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="139"/>
        <location filename="../EditorWindow.cpp" line="252"/>
        <source>New quiz</source>
        <translation>Новая викторина</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="140"/>
        <source>Open quiz</source>
        <translation>Открыть викторину</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="142"/>
        <source>Recent quizzes</source>
        <translation>Недавние викторины</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="148"/>
        <source>Recent quizzes:</source>
        <translation>Недавние викторины:</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="152"/>
        <location filename="../EditorWindow.cpp" line="259"/>
        <source>Open a quiz folder</source>
        <translation>Открыть папку викторины</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="167"/>
        <source>Questions</source>
        <translation>Вопросы</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="176"/>
        <location filename="../EditorWindow.cpp" line="403"/>
        <source>Move question</source>
        <translation>Переместить вопрос</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="189"/>
        <source>Picture as the child sees it</source>
        <translation>Картинка, какой её увидит ребёнок</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="191"/>
        <location filename="../EditorWindow.cpp" line="199"/>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="205"/>
        <source>Edit answer</source>
        <translation>Изменить ответ</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="215"/>
        <source>Fill the empty language from the other</source>
        <translation>Заполнить пустой язык из другого</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="222"/>
        <source>What the checker found</source>
        <translation>Что нашла проверка</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="241"/>
        <source>&amp;Quiz</source>
        <translation>&amp;Викторина</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="242"/>
        <source>Quiz</source>
        <translation>Викторина</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="256"/>
        <source>Open quiz...</source>
        <translation>Открыть викторину...</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="263"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="264"/>
        <source>Add pictures...</source>
        <translation>Добавить картинки...</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="266"/>
        <source>Pictures (*.jpg *.jpeg *.png *.webp *.gif *.bmp)</source>
        <translation>Картинки (*.jpg *.jpeg *.png *.webp *.gif *.bmp)</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="269"/>
        <location filename="../EditorWindow.cpp" line="465"/>
        <source>Paste picture</source>
        <translation>Вставить картинку</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="270"/>
        <location filename="../EditorWindow.cpp" line="414"/>
        <source>Delete question</source>
        <translation>Удалить вопрос</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="271"/>
        <source>Move up</source>
        <translation>Выше</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="272"/>
        <source>Move down</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="273"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="275"/>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="281"/>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="282"/>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="394"/>
        <source>The game cannot show some of these characters: they show as &quot;?&quot;</source>
        <translation>Некоторые из этих знаков игра показать не может: они будут видны как &quot;?&quot;</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="423"/>
        <source>Fill the empty language</source>
        <translation>Заполнить пустой язык</translation>
    </message>
    <message numerus="yes">
        <location filename="../EditorWindow.cpp" line="439"/>
        <source>Adding %n picture(s)...</source>
        <translation>
            <numerusform>Добавляется %n картинка...</numerusform>
            <numerusform>Добавляются %n картинки...</numerusform>
            <numerusform>Добавляются %n картинок...</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="472"/>
        <source>Save the quiz in a folder</source>
        <translation>Сохранить викторину в папке</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="497"/>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="544"/>
        <source>Save the changes to this quiz?</source>
        <translation>Сохранить изменения в викторине?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../EditorWindow.cpp" line="99"/>
        <source>Right answer</source>
        <translation>Верный ответ</translation>
    </message>
    <message>
        <location filename="../EditorWindow.cpp" line="99"/>
        <source>Wrong answer %1</source>
        <translation>Неверный ответ %1</translation>
    </message>
</context>
</TS>
